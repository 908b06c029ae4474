/*
 * Builds a mailto link from the player's text, a gap of empty lines and a block of device facts,
 * then hands it to the platform to open. SendEmail takes the link from MailLink, which appends the
 * block from GetSystemInfo. An empty link is the signal for a missing address, so SendEmail logs
 * and stops there. A device fact that can't be read becomes "Unknown" or 0, and the mail is still
 * composed.
 */
#include "Quibbo/Modules/RateUs/EmailHandler.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "Quibbo/Log.h"
#include "Quibbo/Modules/Settings/SettingsHandler.h"
#include "platform/AppConfig.h"
#include "platform/Url.h"

namespace Lumisk::FeedBack {
namespace {

constexpr const char* kProductName = "Gilvo Cooking";
constexpr int kBlankLines = 11;
constexpr const char* kDeviceModelFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr long long kMiB = 1024 * 1024;

// Takes the first line of the Linux DMI entry. A file that can't be opened leaves the string
// empty, which turns into "Unknown".
std::string DeviceModel() {
    std::ifstream in(kDeviceModelFile);
    std::string model;
    std::getline(in, model);
    return model.empty() ? "Unknown" : model;
}

long long MemoryMiB() {
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure, so both values must be positive. The cast comes before the
    // product, so a 32-bit long can't overflow: 2097152 pages of 4096 bytes give 8192.
    return pages > 0 && pageSize > 0 ? (long long)pages * pageSize / kMiB : 0;
}

}  // namespace

std::string SystemInformation::GetSystemInfo() {
    utsname system{};
    const bool named = ::uname(&system) == 0;
    const std::string architecture = named ? system.machine : "Unknown";
    const std::string os = named ? std::string(system.sysname) + " " + system.release : "Unknown";
    return std::string("~~~~~ SUPPORT INFORMATION ~~~~~\r\nApplication: ") + kProductName +
           "\r\nApp Version: " + Quibbo::SettingsHandler::AppVersion() + "\r\nDevice Model: " + DeviceModel() +
           "\r\nArchitecture: " + architecture + "\r\nOS: " + os + "\r\nMemory: " + std::to_string(MemoryMiB()) +
           "\r\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n\r\n";
}

std::string EmailHandler::MailLink(const std::string& userMessage) {
    const auto& address = platform::CurrentConfig().supportMail;
    if (!address || address->empty()) return {};
    std::string body = userMessage;
    for (int i = 0; i < kBlankLines; ++i) body += "\r\n";
    body += SystemInformation::GetSystemInfo();
    // Every byte but the unreserved ones is percent-encoded, so a space is "%20" and a typed "+" stays a plus.
    return "mailto:" + *address + "?subject=" + platform::EscapeUrlComponent(kSubject) +
           "&body=" + platform::EscapeUrlComponent(body);
}

void EmailHandler::SendEmail(const std::string& userMessage) {
    const std::string link = MailLink(userMessage);
    if (link.empty()) {
        Quibbo::Log::Print("No support mail address is configured: the feedback mail is not sent");
        return;
    }
    platform::OpenUrl(link);
}

}  // namespace Lumisk::FeedBack
