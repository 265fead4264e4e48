/*
 * Turns property-list XML into a tree of PlistValue. The entry point checks the outer elements,
 * then readValue and readDict call each other down the tree, passing the depth along. The first
 * error met is handed back unchanged through every level, so a caller gets the whole dictionary or
 * one message, never a partial result. Text is copied out of the XML, because the document is gone
 * once parsing returns.
 */
#include "engine/assets/PropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Deeper nesting than this is not a particle description; refusing it keeps a hostile
// file from exhausting the stack.
constexpr int kMaxDepth = 32;

// The whole text must be one finite number: "12 \n" gives 12, while "12px" stops at the p and
// "1e999" overflows, so both give nothing.
std::optional<double> parseNumberText(const char* text) {
    if (!text) return std::nullopt;
    // strtod sets errno on a range error but never clears it, so a stale ERANGE would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
    if (end == text || (end && *end) || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::variant<PlistValue, PlistError> readValue(const tinyxml2::XMLElement* element, int depth);

// Children are taken two at a time, a key and then its value. A repeated key overwrites the
// earlier value, so a = 1 followed by a = 2 leaves 2.
std::variant<PlistValue, PlistError> readDict(const tinyxml2::XMLElement* element, int depth) {
    auto dict = std::make_shared<PlistDict>();
    const tinyxml2::XMLElement* child = element->FirstChildElement();
    while (child) {
        if (std::strcmp(child->Name(), "key") != 0)
            return PlistError{"expected <key> in <dict>, found <" + std::string(child->Name()) + ">"};
        const char* key = child->GetText();
        const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
        if (!valueElement) return PlistError{"key '" + std::string(key ? key : "") + "' has no value"};
        auto value = readValue(valueElement, depth + 1);
        if (auto* error = std::get_if<PlistError>(&value)) return *error;
        (*dict)[key ? key : ""] = std::get<PlistValue>(std::move(value));
        child = valueElement->NextSiblingElement();
    }
    return PlistValue{dict};
}

std::variant<PlistValue, PlistError> readValue(const tinyxml2::XMLElement* element, int depth) {
    // The top dictionary is depth 0, so a value at depth 32 is still read and one at 33 is
    // refused.
    if (depth > kMaxDepth) return PlistError{"nested too deeply"};
    const std::string_view name = element->Name();
    if (name == "real" || name == "integer") {
        auto number = parseNumberText(element->GetText());
        if (!number) return PlistError{"<" + std::string(name) + "> is not a number"};
        return PlistValue{*number};
    }
    // GetText gives null for an empty element, which must not reach the std::string constructor.
    if (name == "string") return PlistValue{std::string(element->GetText() ? element->GetText() : "")};
    if (name == "true") return PlistValue{true};
    if (name == "false") return PlistValue{false};
    if (name == "dict") return readDict(element, depth);
    if (name == "array") {
        auto array = std::make_shared<PlistArray>();
        for (auto* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
            auto value = readValue(item, depth + 1);
            if (auto* error = std::get_if<PlistError>(&value)) return *error;
            array->push_back(std::get<PlistValue>(std::move(value)));
        }
        return PlistValue{array};
    }
    // Kept as written: base64 data is not decoded and dates are not parsed.
    if (name == "data" || name == "date") return PlistValue{std::string(element->GetText() ? element->GetText() : "")};
    return PlistError{"unknown element <" + std::string(name) + ">"};
}

}  // namespace

std::optional<double> PlistValue::number() const {
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    if (auto* s = std::get_if<std::string>(&value)) return parseNumberText(s->c_str());
    return std::nullopt;
}

std::optional<std::string> PlistValue::text() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return std::nullopt;
}

// The pointer stays owned by the shared dictionary, so it must not outlive the values holding it.
const PlistDict* PlistValue::dict() const {
    if (auto* d = std::get_if<std::shared_ptr<PlistDict>>(&value)) return d->get();
    return nullptr;
}

std::variant<PlistDict, PlistError> parsePropertyList(std::string_view xml) {
    tinyxml2::XMLDocument document;
    // The size is passed because a string_view need not end in a null character.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return PlistError{std::string("not well-formed XML: ") + document.ErrorStr()};
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0) return PlistError{"no <plist> element"};
    const tinyxml2::XMLElement* top = root->FirstChildElement();
    if (!top || std::strcmp(top->Name(), "dict") != 0) return PlistError{"<plist> holds no <dict>"};
    auto value = readValue(top, 0);
    if (auto* error = std::get_if<PlistError>(&value)) return *error;
    // The name check on `top` guarantees a dictionary here, so dict() is not null. The map is
    // copied out, while nested containers stay shared.
    return *std::get<PlistValue>(value).dict();
}

}  // namespace engine
