#pragma once

#include <string>

namespace engine {

// Localized texts by table and key. A table is the file assets/strings/<Table>.json holding one
// flat object of key to text per language:
//     {"en": {"pin_button": "Pin button", ...}, "de": {...}}
// A lookup takes the current language's text, else the English one. A key that neither has reads
// as the key itself and is logged once. A missing or unreadable table logs one error and reads
// as empty. Tables are read on first use and kept.
class Localization {
public:
    static constexpr const char* FallbackLanguage = "en";

    static std::string Get(const std::string& table, const std::string& key);

    static const std::string& Language();
    static void SetLanguage(const std::string& language);

    // Forgets the tables read and the keys logged (after Paths::SetAssetsDir, in tests).
    static void Reload();
};

}  // namespace engine
