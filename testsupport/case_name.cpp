/*
 * Builds test case names from text: the one-text caseName maps each character on its own, and the
 * overload for several parts joins its results.
 */
#include "testsupport/case_name.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace testsupport {
namespace {

const char* spelledOut(char c) {
    static constexpr std::pair<char, const char*> kWords[] = {
        {' ', "_"},    {'_', "_"},       {'.', "Dot"},   {',', "Comma"}, {'-', "Minus"},
        {'+', "Plus"}, {'&', "Amp"},     {'/', "Slash"}, {':', "Colon"}, {'$', "Dollar"},
        {'#', "Hash"}, {'%', "Percent"}, {'\t', "Tab"},  {'\r', "Cr"},   {'\n', "Lf"}};
    for (const auto& [character, word] : kWords)
        if (character == c) return word;
    // Null sends the caller on to the hexadecimal form.
    return nullptr;
}

}  // namespace

std::string caseName(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (char c : text) {
        // std::isalnum is undefined for a negative value, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            name += c;
        } else if (const char* word = spelledOut(c)) {
            name += word;
        } else {
            // Room for 'x', two digits and the terminator: '(' gives "x28".
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", byte);
            name += hex;
        }
    }
    return name;
}

std::string caseName(std::initializer_list<std::string_view> parts) {
    std::string name;
    for (std::string_view part : parts) {
        // An empty part gives "Empty", so the name is empty before the first part only: {"", "a
        // b"} gives "Empty_a_b".
        if (!name.empty()) name += '_';
        name += caseName(part);
    }
    return name;
}

}  // namespace testsupport
