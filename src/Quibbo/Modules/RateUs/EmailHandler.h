#pragma once
// The feedback mail: the player's message and a block of support information, handed to the mail program.

#include <string>

namespace Lumisk::FeedBack {

struct EmailHandler {
    static constexpr const char* kSubject = "FeedBack - Gilvo Games";
    /// Composes the mailto link, or an empty text when no support address is configured.
    static std::string MailLink(const std::string& userMessage);
    /// Opens the link; with no support address configured it logs that and does nothing.
    static void SendEmail(const std::string& userMessage);
};

/// The device and build facts support asks for.
struct SystemInformation {
    static std::string GetSystemInfo();
};

}  // namespace Lumisk::FeedBack
