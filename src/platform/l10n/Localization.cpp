/*
 * Looks up texts in string tables that are loaded lazily and cached in one process-wide state. Get
 * reads a table on its first request, then tries the current language, the fallback language and
 * finally the key itself. Failed reads are cached as well, so a broken file is neither reopened
 * nor logged again until Reload. Each table holds all its languages, so switching language needs
 * no new read.
 */
#include "platform/l10n/Localization.h"

#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <unordered_map>

namespace engine {

namespace {

using Texts = std::unordered_map<std::string, std::string>;

struct Table {
    std::unordered_map<std::string, Texts> languages;
    // False after a failed read; it silences the missing-key warnings, since the one error already
    // covers them.
    bool readable = true;
};

struct State {
    std::map<std::string, Table> tables;
    // Pairs of table and key, without the language: a key is reported once even if the language
    // changes later.
    std::set<std::pair<std::string, std::string>> reportedKeys;
    std::string language = Localization::FallbackLanguage;
};

// Created on first use, so lookups made during static initialization also find it constructed.
State& TheState() {
    static State state;
    return state;
}

// Takes every text entry; entries of another kind are left out and named in one error line.
void Fill(Table& table, const nlohmann::json& root, const std::string& file) {
    std::string firstBad;
    int badCount = 0;
    // Only the first bad entry is named and the rest are counted: three bad entries give the first
    // one "and 2 more entries are not text".
    const auto reject = [&](const std::string& where) {
        if (badCount++ == 0) firstBad = where;
    };
    for (const auto& [language, entries] : root.items()) {
        if (!entries.is_object()) {
            reject("\"" + language + "\"");
            continue;
        }
        Texts& texts = table.languages[language];
        for (const auto& [key, text] : entries.items()) {
            if (text.is_string()) texts[key] = text.get<std::string>();
            else reject("\"" + language + "\" / \"" + key + "\"");
        }
    }
    if (badCount > 0)
        Log::Error("String table " + file + ": " + firstBad +
                   (badCount > 1 ? " and " + std::to_string(badCount - 1) + " more entries are" : " is") +
                   " not text; left out");
}

Table Read(const std::string& name) {
    const std::string file = Paths::Asset("strings/" + name + ".json").string();
    Table table;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("String table " + file + " cannot be read; its keys show as themselves");
        table.readable = false;
        return table;
    }
    try {
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const nlohmann::json root = ParseJson(text, "strings/" + name + ".json");
        // Thrown to reach the handler below, so a wrong root is logged and marked like a parse
        // error.
        if (!root.is_object()) throw std::runtime_error("it does not hold a JSON object");
        Fill(table, root, file);
    } catch (const std::exception& e) {
        Log::Error("String table " + file + " is not valid (" + e.what() + "); its keys show as themselves");
        table.readable = false;
    }
    return table;
}

// Null means there is no entry, which keeps an empty text distinct from a missing one.
const std::string* Find(const Table& table, const std::string& language, const std::string& key) {
    const auto texts = table.languages.find(language);
    if (texts == table.languages.end()) return nullptr;
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace

std::string Localization::Get(const std::string& table, const std::string& key) {
    State& state = TheState();
    auto entry = state.tables.find(table);
    if (entry == state.tables.end()) entry = state.tables.emplace(table, Read(table)).first;
    const Table& texts = entry->second;

    // The text is returned as a copy, so it stays valid after Reload clears the tables.
    if (const std::string* text = Find(texts, state.language, key)) return *text;
    if (const std::string* text = Find(texts, FallbackLanguage, key)) return *text;
    if (texts.readable && state.reportedKeys.emplace(table, key).second)
        Log::Warning("String table " + table + " has no text for \"" + key + "\"");
    return key;
}

const std::string& Localization::Language() { return TheState().language; }

// The name is not checked; a language that a table lacks simply falls through to the fallback.
void Localization::SetLanguage(const std::string& language) { TheState().language = language; }

// The chosen language is kept.
void Localization::Reload() {
    State& state = TheState();
    state.tables.clear();
    state.reportedKeys.clear();
}

}  // namespace engine
