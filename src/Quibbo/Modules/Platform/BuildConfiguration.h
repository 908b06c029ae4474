#pragma once
// Packaging settings for the build tooling; nothing at run time reads them.
//
// The key-store passwords ship empty: their values come from the environment (GILVO_KEYSTORE_PASSWORD,
// GILVO_KEYSTORE_ALIAS_PASSWORD) when the tooling asks, never from a file in the project.

#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Type.h"

namespace Quibbo::Modules {

struct KeyStoreSecrets {
    /// The value of the environment variable, or empty.
    static std::string FromEnvironment(const char* variable);
    static constexpr const char* kPassword = "GILVO_KEYSTORE_PASSWORD";
    static constexpr const char* kAliasPassword = "GILVO_KEYSTORE_ALIAS_PASSWORD";
};

class AndroidBuildConfiguration : public engine::DataAsset {
public:
    static void Describe(engine::Type<AndroidBuildConfiguration>& type);
    /// The passwords to use: the asset's fields when set, else the environment's.
    std::string KeyStorePassword() const;
    std::string KeyStoreAliasPassword() const;

    std::string appName, packageName, companyName = "Bexa Digital", keyStore, keyStorePassword, keyStoreAliasName,
                                      keyStoreAliasPassword;
    bool isGame = true;
    bool developmentBuild = false;
    bool useAPKExpansionFiles = false;
    std::vector<std::string> symbols;
};

class IOSBuildConfiguration : public engine::DataAsset {
public:
    static void Describe(engine::Type<IOSBuildConfiguration>& type);
    std::string KeyStorePassword() const;
    std::string KeyStoreAliasPassword() const;

    std::string appName, packageName, companyName = "Bexa Digital", keyStore, keyStorePassword, keyStoreAliasName,
                                      keyStoreAliasPassword;
    bool useAPKExpansionFiles = false;
    std::vector<std::string> symbols;
};

}  // namespace Quibbo::Modules
