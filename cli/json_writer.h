#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bulex::cli {

// Writes JSON text to a stream as it goes, laid out byte for byte as QJsonDocument::Indented
// lays it out: four spaces a level, one member or element a line, "key": value, an empty
// array as "[", LF, the indent and "]", and a LF after the outermost value. Strings are
// escaped as QJsonDocument escapes them. Building the same text through QJsonObject costs some
// ten times as much time, and memory many times the text: the tables of a full gluing output
// give gigabytes of JSON.
//
// The caller writes an object's members in the order QJsonObject keeps them: ascending keys.
// The text reaches the stream in pieces of some kilobytes, the last when the outermost value
// is closed.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out);

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // The next member's key; its value follows.
    void Key(std::string_view key);

    // UTF-8 text; what is not UTF-8 becomes U+FFFD as QString::fromUtf8 makes it.
    void String(std::string_view text);
    void Int(std::int64_t number);
    // Written as QJsonValue(number) writes it: integral values within 2^53 as integers.
    void Double(double number);
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Null() { Raw("null"); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeforeValue();
    void Raw(std::string_view text) {
        BeforeValue();
        Put(text.data(), text.size());
    }
    void Escaped(std::string_view text);
    void EscapedBytes(std::string_view text);

    // Room for `size` more bytes at buffer_[used_]: the buffer is written out or grown first
    // when it lacks it.
    char* Room(std::size_t size) {
        if (buffer_.size() - used_ < size)
            MakeRoom(size);
        return buffer_.data() + used_;
    }
    void MakeRoom(std::size_t size);
    void Put(const char* bytes, std::size_t size) {
        std::memcpy(Room(size), bytes, size);
        used_ += size;
    }
    void Put(char byte) {
        *Room(1) = byte;
        ++used_;
    }
    void Flush();

    std::ostream& out_;
    std::string buffer_;  // its first used_ bytes are not yet written to out_
    std::size_t used_ = 0;
    // Per open container: 1 once it has a member or an element.
    std::vector<unsigned char> filled_;
    bool afterKey_ = false;
};

// The texts as one array of strings.
void StringArray(JsonWriter& json, const std::vector<std::string>& texts);

}  // namespace bulex::cli
