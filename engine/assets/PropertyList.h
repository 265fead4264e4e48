// A reader for XML property lists (<plist><dict>…</dict></plist>), the format of the
// particle descriptions. Malformed input gives an error message, never a crash.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct PlistValue;
using PlistDict = std::map<std::string, PlistValue, std::less<>>;
using PlistArray = std::vector<PlistValue>;

struct PlistValue {
    std::variant<double, bool, std::string, std::shared_ptr<PlistDict>, std::shared_ptr<PlistArray>> value;

    std::optional<double> number() const;  // <real>, <integer>, or a boolean as 0/1
    std::optional<std::string> text() const;
    const PlistDict* dict() const;
};

struct PlistError {
    std::string message;
};

// The top-level dictionary of the document.
std::variant<PlistDict, PlistError> parsePropertyList(std::string_view xml);

}  // namespace engine
