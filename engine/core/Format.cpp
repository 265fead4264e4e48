/*
 * Turns numbers and outside text into short printable forms. Escaping walks the text from left to
 * right: bytes below 0x80 are handled one at a time, higher ones as whole UTF-8 characters where
 * they form one, so accented letters survive while control codes are spelled out. The echo helper
 * only shortens and quotes; it leaves control characters as they are.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string formatNumber(double value) {
    // Handled before printf, which may put a sign on a NaN.
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string result = text;
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
    // -0.001 prints as -0.00 and is stripped to -0.
    if (result == "-0") result = "0";
    return result;
}

namespace {

bool isContinuationByte(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
size_t utf8CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead < 0xe0 ? 2 : 0;
    // The 3-byte case above also catches leads from 0xf5 up, so they are refused here, as is a
    // character cut off by the end of the text.
    if (lead >= 0xf5 || length == 0 || length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if (!isContinuationByte(static_cast<unsigned char>(text[i]))) return 0;
    return length;
}

void appendCode(std::string& out, const char* format, unsigned value) {
    char code[8];
    std::snprintf(code, sizeof code, format, value);
    out += code;
}

// Escapes the character at the start of `text`, whose first byte is 0x80 or above, and
// returns how many bytes it took.
size_t appendHighCharacter(std::string& out, std::string_view text) {
    const auto byte = static_cast<unsigned char>(text[0]);
    const size_t length = utf8CharacterLength(text);
    if (length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0)
        appendCode(out, "\\u%04x", static_cast<unsigned char>(text[1]));
    else if (length > 0)
        out.append(text.substr(0, length));
    else if (byte < 0xa0)
        appendCode(out, "\\x%02x", byte);
    else
        out += text[0];
    // A byte that starts no character still counts as one, or the caller's loop would never move
    // on.
    return length > 0 ? length : 1;
}

void appendAsciiCharacter(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    // A backslash is copied as it is, which is why text already escaped stays the same.
    if (byte >= 0x20 && byte != 0x7f)
        out += c;
    else if (c == '\n')
        out += "\\n";
    else if (c == '\r')
        out += "\\r";
    else if (c == '\t')
        out += "\\t";
    else
        appendCode(out, "\\x%02x", byte);
}

}  // namespace

std::string escapeControlCharacters(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            i += appendHighCharacter(escaped, text.substr(i));
        } else {
            appendAsciiCharacter(escaped, text[i]);
            ++i;
        }
    }
    return escaped;
}

std::string echoedInput(std::string_view text) {
    if (text.size() <= kEchoedInputBytes) return "'" + std::string(text) + "'";
    // Steps back to the start of a character: if a two-byte one fills bytes 39 and 40, the cut
    // moves from 40 to 39 and drops it whole.
    size_t cut = kEchoedInputBytes;
    while (cut > 0 && isContinuationByte(static_cast<unsigned char>(text[cut]))) --cut;
    return "'" + std::string(text.substr(0, cut)) + "...' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
