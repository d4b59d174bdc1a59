/*
 * Converts a value field to text and back by visiting the typed pointer it holds, so the
 * pointed-to type alone picks the form. ValueJson builds on ValueText and adds quotes where
 * needed, while SetValue reads the forms and writes through the pointer only after the text has
 * been accepted.
 */
#include "tools/ValueText.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/Utf8.h"
#include "tools/Json.h"

namespace tf {

std::string ValueText(const ValueField& field) {
    return std::visit(
        [](auto* p) -> std::string {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>) {
                return *p ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return std::to_string(*p);
            } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                return *p ? JsonString(**p) : "null";
            } else {
                return ShortestText(*p);
            }
        },
        field);
}

std::string ValueJson(const ValueField& field) {
    std::string text = ValueText(field);
    const bool finite = std::visit(
        [](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_floating_point_v<T>) return std::isfinite(*p);
            return true;
        },
        field);
    // An infinite double has no bare JSON form, so its text goes out quoted; 1.5 goes out as it
    // is.
    return finite ? text : JsonString(text);
}

bool SetValue(const ValueField& field, std::string_view text) {
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>) {
                // Only the two exact words pass: "True" or "1" is refused.
                if (text != "true" && text != "false") return false;
                *p = text == "true";
                return true;
            } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                // Only the bare word clears the field. A quoted "null" starts with a quote, misses
                // this test and is stored as a four-letter text.
                if (text == "null") {
                    p->reset();
                    return true;
                }
                auto s = ParseJsonString(text);
                if (!s) return false;
                // Texts hold UTF-8 only, so the save file and its readers never meet other bytes.
                *p = ToValidUtf8(*s);
                return true;
            } else {
                // Parsed into a local first, so a failed parse cannot leave a half-written number
                // in the field.
                T v{};
                if (!ParseNumber(text, v)) return false;
                *p = v;
                return true;
            }
        },
        field);
}

}  // namespace tf
