/*
 * Registers the fields of the Android and iOS build settings and resolves their key-store
 * passwords. Both password getters go through Either, which prefers the asset's field and
 * otherwise reads the environment on each call.
 */
#include "Quibbo/Modules/Platform/BuildConfiguration.h"

#include <cstdlib>

namespace Quibbo::Modules {
namespace {

// A template because the two classes declare these fields separately, with no common base holding
// them; a field named here must exist in both.
template <class T>
void DescribeCommon(engine::Type<T>& type) {
    type.Field("appName", &T::appName)
        .Field("packageName", &T::packageName)
        .Field("companyName", &T::companyName)
        .Field("keyStore", &T::keyStore)
        .Field("keyStorePassword", &T::keyStorePassword)
        .Field("keyStoreAliasName", &T::keyStoreAliasName)
        .Field("keyStoreAliasPassword", &T::keyStoreAliasPassword)
        .Field("useAPKExpansionFiles", &T::useAPKExpansionFiles)
        .Field("symbols", &T::symbols);
}

// A non-empty field wins and the environment isn't read at all.
std::string Either(const std::string& field, const char* variable) {
    return field.empty() ? KeyStoreSecrets::FromEnvironment(variable) : field;
}

}  // namespace

std::string KeyStoreSecrets::FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // getenv returns null for an unset variable, and a std::string can't be built from null. Unset
    // and empty therefore look the same to callers.
    return value ? value : "";
}

void AndroidBuildConfiguration::Describe(engine::Type<AndroidBuildConfiguration>& type) {
    DescribeCommon(type);
    // These two fields exist only on the Android settings.
    type.Field("isGame", &AndroidBuildConfiguration::isGame)
        .Field("developmentBuild", &AndroidBuildConfiguration::developmentBuild);
}

std::string AndroidBuildConfiguration::KeyStorePassword() const {
    return Either(keyStorePassword, KeyStoreSecrets::kPassword);
}
std::string AndroidBuildConfiguration::KeyStoreAliasPassword() const {
    return Either(keyStoreAliasPassword, KeyStoreSecrets::kAliasPassword);
}

void IOSBuildConfiguration::Describe(engine::Type<IOSBuildConfiguration>& type) { DescribeCommon(type); }

std::string IOSBuildConfiguration::KeyStorePassword() const {
    return Either(keyStorePassword, KeyStoreSecrets::kPassword);
}
std::string IOSBuildConfiguration::KeyStoreAliasPassword() const {
    return Either(keyStoreAliasPassword, KeyStoreSecrets::kAliasPassword);
}

}  // namespace Quibbo::Modules
