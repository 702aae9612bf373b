#include "platform/emulator/registry_file.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/registry.h"

namespace core {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kEol = "\r\n";
// Hex data wraps so that no line is longer than 80 characters, as the registry editor writes it.
constexpr size_t kWrapColumn = 76;
// The client keeps a handful of values; a file with far more is not its registry, and taking it in would cost time
// that grows with the square of its size.
constexpr size_t kMaxEntries = 1024;
constexpr size_t kDwordDigits = 8;

std::string_view Trim(std::string_view s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The file's lines without their ends, which may be CRLF or LF.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A value's line joined with the lines its hex data continues on, without the trailing backslashes.
std::string JoinContinued(const std::vector<std::string_view>& lines, size_t& index)
{
    std::string joined(Trim(lines[index]));
    while (joined.ends_with('\\') && index + 1 < lines.size()) {
        joined.pop_back();
        joined += Trim(lines[++index]);
    }
    return joined;
}

bool IsValidKeyPath(std::string_view path)
{
    for (size_t start = 0;;) {
        const size_t end = path.find('\\', start);
        const std::string_view name = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (name.empty() || !IsStorableName(name)) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// The key path of a section line, relative to HKEY_CURRENT_USER; nullopt for any other hive or a deletion.
std::optional<std::string> SectionPath(std::string_view line)
{
    if (!line.starts_with('[') || !line.ends_with(']')) return std::nullopt;
    const std::string_view full = line.substr(1, line.size() - 2);
    if (SameName(full, kRoot)) return std::string();
    if (full.size() <= kRoot.size() + 1 || !SameName(full.substr(0, kRoot.size()), kRoot) || full[kRoot.size()] != '\\')
        return std::nullopt;
    const std::string_view path = full.substr(kRoot.size() + 1);
    if (!IsValidKeyPath(path)) return std::nullopt;
    return std::string(path);
}

// Takes a quoted string with \\ and \" escapes off the front of text.
std::optional<std::string> TakeQuoted(std::string_view& text)
{
    if (!text.starts_with('"')) return std::nullopt;
    std::string result;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return result;
        }
        if (text[i] == '\\' && (++i == text.size() || (text[i] != '\\' && text[i] != '"'))) return std::nullopt;
        result += text[i];
    }
    return std::nullopt;
}

std::optional<DWORD> HexNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    DWORD number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, 16);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Bytes written as two hex digits each, separated by commas.
std::optional<std::vector<BYTE>> HexBytes(std::string_view text)
{
    std::vector<BYTE> bytes;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, 2);
        const auto byte = HexNumber(pair);
        if (pair.size() != 2 || !byte) return std::nullopt;
        bytes.push_back(static_cast<BYTE>(*byte));
        text.remove_prefix(2);
        if (text.empty()) break;
        if (text.front() != ',' || text.size() == 1) return std::nullopt;
        text.remove_prefix(1);
    }
    return bytes;
}

void PutUnit(std::vector<BYTE>& data, char32_t unit)
{
    data.push_back(static_cast<BYTE>(unit & 0xFF));
    data.push_back(static_cast<BYTE>((unit >> 8) & 0xFF));
}

// How many bytes a UTF-8 sequence starting with lead has; 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

// The UTF-16LE bytes of UTF-8 text with the terminating null a REG_SZ carries; nullopt for text that is not UTF-8.
std::optional<std::vector<BYTE>> StringData(std::string_view utf8)
{
    std::vector<BYTE> data;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = SequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) return std::nullopt;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        if (c >= 0x10000) {
            PutUnit(data, 0xD800 + ((c - 0x10000) >> 10));
            PutUnit(data, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            PutUnit(data, c);
        }
        i += length;
    }
    PutUnit(data, 0);
    return data;
}

std::optional<RegistryValue> TypedData(std::string_view text)
{
    if (text.starts_with('"')) {
        auto string = TakeQuoted(text);
        auto data = string && text.empty() ? StringData(*string) : std::nullopt;
        if (!data) return std::nullopt;
        return RegistryValue{{}, REG_SZ, std::move(*data)};
    }
    if (text.starts_with("dword:")) {
        // Always all eight digits: a number cut short is damage, not a smaller number.
        const std::string_view digits = text.substr(6);
        const auto number = digits.size() == kDwordDigits ? HexNumber(digits) : std::nullopt;
        if (!number) return std::nullopt;
        std::vector<BYTE> data;
        for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<BYTE>(*number >> shift));
        return RegistryValue{{}, REG_DWORD, std::move(data)};
    }
    std::optional<DWORD> type;
    if (text.starts_with("hex:")) {
        type = REG_BINARY;
        text.remove_prefix(4);
    } else if (const size_t close = text.find("):"); text.starts_with("hex(") && close != std::string_view::npos) {
        type = HexNumber(text.substr(4, close - 4));
        text.remove_prefix(close + 2);
    }
    auto bytes = type ? HexBytes(text) : std::nullopt;
    if (!bytes) return std::nullopt;
    return RegistryValue{{}, *type, std::move(*bytes)};
}

// A value line: "name"=data or @=data for the default value.
std::optional<RegistryValue> ParseValue(std::string_view line)
{
    std::optional<std::string> name;
    if (line.starts_with('@')) {
        name.emplace();
        line.remove_prefix(1);
    } else {
        name = TakeQuoted(line);
    }
    line = Trim(line);
    if (!name || !line.starts_with('=')) return std::nullopt;
    auto value = TypedData(Trim(line.substr(1)));
    if (value) value->name = std::move(*name);
    return value;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Whether REG_SZ data is printable ASCII with one terminating null, so that it reads back the same from quotes.
bool IsPlainText(const std::vector<BYTE>& data)
{
    if (data.size() < 2 || data.size() % 2 != 0 || data[data.size() - 2] != 0 || data.back() != 0) return false;
    for (size_t i = 0; i + 2 < data.size(); i += 2) {
        if (data[i + 1] != 0 || data[i] < 0x20 || data[i] > 0x7E) return false;
    }
    return true;
}

std::string PlainText(const std::vector<BYTE>& data)
{
    std::string text;
    for (size_t i = 0; i + 2 < data.size(); i += 2) text += static_cast<char>(data[i]);
    return text;
}

std::string Hex(unsigned number, int digits)
{
    char text[9];
    std::snprintf(text, sizeof text, "%0*x", digits, number);
    return text;
}

// Appends hex data, continuing it on indented lines after a trailing backslash where it gets long.
void AppendHexData(std::string& line, const std::vector<BYTE>& data)
{
    size_t column = line.size();
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) {
            line += ',';
            if (++column > kWrapColumn) {
                line += "\\";
                line += kEol;
                line += "  ";
                column = 2;
            }
        }
        line += Hex(data[i], 2);
        column += 2;
    }
}

std::string ValueLine(const RegistryValue& value)
{
    std::string line = (value.name.empty() ? "@" : Quoted(value.name)) + "=";
    if (value.type == REG_DWORD && value.data.size() == 4) {
        const DWORD number = value.data[0] | value.data[1] << 8 | value.data[2] << 16 | DWORD{value.data[3]} << 24;
        line += "dword:" + Hex(number, 8);
    } else if (value.type == REG_SZ && IsPlainText(value.data)) {
        line += Quoted(PlainText(value.data));
    } else {
        line += value.type == REG_BINARY ? std::string("hex:") : "hex(" + Hex(value.type, 1) + "):";
        AppendHexData(line, value.data);
    }
    line += kEol;
    return line;
}

}  // namespace

bool IsStorableName(std::string_view name) { return name.find_first_of("\r\n") == std::string_view::npos; }

std::optional<RegistryTree> ParseRegistryFile(std::string_view text)
{
    const auto lines = Lines(text);
    if (lines.empty() || Trim(lines[0]) != kHeader) return std::nullopt;
    RegistryTree tree;
    std::optional<std::string> section;
    size_t entries = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        if (line.empty() || line.starts_with(';')) continue;
        if (++entries > kMaxEntries) return std::nullopt;
        if (line.starts_with('[')) {
            section = SectionPath(line);
            if (!section) return std::nullopt;
            tree.Create(*section);
            continue;
        }
        auto value = section ? ParseValue(JoinContinued(lines, i)) : std::nullopt;
        if (!value) return std::nullopt;
        SetValue(*tree.Find(*section), value->name, value->type, std::move(value->data));
    }
    return tree;
}

std::string FormatRegistryFile(const RegistryTree& tree)
{
    std::string text = std::string(kHeader) + std::string(kEol) + std::string(kEol);
    for (const RegistryKey& key : tree.Keys()) {
        // A key without values needs no section of its own while its subkeys' sections imply it.
        if (key.values.empty() && (key.path.empty() || tree.HasSubkeys(key.path))) continue;
        text += "[" + std::string(kRoot) + (key.path.empty() ? "" : "\\" + key.path) + "]" + std::string(kEol);
        for (const RegistryValue& value : key.values) text += ValueLine(value);
        text += kEol;
    }
    return text;
}

}  // namespace core
