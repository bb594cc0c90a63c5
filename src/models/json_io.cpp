#include "models/json_io.h"

#include <string>
#include <utility>

namespace {

// Report files nest five levels deep; anything far beyond that is not ours.
constexpr int kMaxDepth = 128;

// Whether arrays and objects nest deeper than kMaxDepth (brackets inside strings skipped). A
// pass of its own: a parser callback would do it too, but the parser then looks through the whole
// enclosing array after every element, which takes quadratic time over a long Quill Delta.
bool nestsTooDeep(const QByteArray& bytes) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<nlohmann::ordered_json> readJson(const QByteArray& bytes) {
    using Json = nlohmann::ordered_json;
    if (nestsTooDeep(bytes)) {
        return std::nullopt;
    }
    Json value = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

const nlohmann::ordered_json* jsonMember(const nlohmann::ordered_json& value, const char* key) {
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}

namespace {

using Json = nlohmann::ordered_json;

// Narrows `text` into `out` when it is all ASCII; false (with `out` unspecified) otherwise.
bool narrowAscii(const QString& text, std::string& out) {
    out.resize(static_cast<size_t>(text.size()));
    const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
    char16_t seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        seen |= in[i];
        out[static_cast<size_t>(i)] = static_cast<char>(in[i]);
    }
    return seen < 0x80;
}

// Compact dumping copies these strings unchanged: no control characters, quotes, backslashes
// or bytes of multi-byte UTF-8 sequences (which it validates).
bool plainText(const std::string& text) {
    bool plain = true;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        plain &= byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    }
    return plain;
}

bool writeAll(QIODevice& out, const char* data, size_t size) {
    return out.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
}

bool writeDumped(QIODevice& out, const Json& value) {
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return writeAll(out, text.data(), text.size());
}

bool writeString(QIODevice& out, const std::string& text) {
    if (!plainText(text)) {
        return writeDumped(out, Json(text));
    }
    return out.putChar('"') && writeAll(out, text.data(), text.size()) && out.putChar('"');
}

bool writeObject(QIODevice& out, const Json& object) {
    bool written = out.putChar('{');
    for (auto member = object.cbegin(); written && member != object.cend(); ++member) {
        written = (member == object.cbegin() || out.putChar(',')) &&
                  writeString(out, member.key()) && out.putChar(':') &&
                  writeCompactJson(out, member.value());
    }
    return written && out.putChar('}');
}

bool writeArray(QIODevice& out, const Json& array) {
    bool written = out.putChar('[');
    for (auto element = array.cbegin(); written && element != array.cend(); ++element) {
        written =
            (element == array.cbegin() || out.putChar(',')) && writeCompactJson(out, *element);
    }
    return written && out.putChar(']');
}

}  // namespace

Json toJsonString(const QString& text) {
    std::string ascii;
    if (narrowAscii(text, ascii)) {
        return Json(std::move(ascii));
    }
    return text.toStdString();
}

bool writeCompactJson(QIODevice& out, const Json& value) {
    if (value.is_object()) {
        return writeObject(out, value);
    }
    if (value.is_array()) {
        return writeArray(out, value);
    }
    if (value.is_string()) {
        return writeString(out, value.get_ref<const std::string&>());
    }
    return writeDumped(out, value);
}
