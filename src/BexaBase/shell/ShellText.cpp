/*
 * Checks that the configured language begins with "en", as "en-GB" does.
 */
#include "BexaBase/shell/ShellText.h"

#include "platform/AppConfig.h"

namespace BexaBase {

bool IsEnglishDevice() { return platform::CurrentConfig().language.rfind("en", 0) == 0; }

}  // namespace BexaBase
