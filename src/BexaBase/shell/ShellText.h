#pragma once
// What the shell's screens ask of the device's language.

namespace BexaBase {

/// The system language (or the configured one) is English.
bool IsEnglishDevice();

}  // namespace BexaBase
