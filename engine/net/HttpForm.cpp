/*
 * Gathers form fields and writes them as one request body. HasFile decides the format for both
 * ContentType and Encode, so the two agree as long as no file is added between the calls.
 */
#include "engine/net/HttpForm.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace Engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// A quote or a line end in a name would end the header that carries it.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        // The name a"b is written as "a%22b"; other characters, a percent sign included, pass as
        // they are.
        quoted += c == '"' || c == '\r' || c == '\n' ? UrlEncode({&c, 1}) : std::string(1, c);
    }
    return quoted + '"';
}

} // namespace

HttpForm::HttpForm() {
    // Nothing looks for the boundary in the contents; the 32 random hex digits make a clash
    // improbable.
    std::random_device random;
    m_Boundary = fmt::format("form-{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

void HttpForm::AddField(std::string name, std::string_view value) {
    m_Fields.push_back({std::move(name), Base::ToBytes(value), std::nullopt, "text/plain; charset=utf-8"});
}

void HttpForm::AddFile(std::string name, Base::Bytes contents, std::string fileName, std::string type) {
    if (type.empty()) {
        // Strictly longer: the eight bytes of the signature alone do not count as a picture.
        const bool isPng = contents.size() > kPngSignature.size() && Base::AsText(contents).starts_with(kPngSignature);
        type = isPng ? "image/png" : "application/octet-stream";
    }
    m_Fields.push_back({std::move(name), std::move(contents), std::move(fileName), std::move(type)});
}

bool HttpForm::HasFile() const {
    return std::ranges::any_of(m_Fields, [](const Field& field) { return field.fileName.has_value(); });
}

std::string HttpForm::ContentType() const {
    return HasFile() ? "multipart/form-data; boundary=" + m_Boundary : "application/x-www-form-urlencoded";
}

Base::Bytes HttpForm::Encode() const {
    Base::Bytes body;
    const auto append = [&body](std::string_view text) { body.insert(body.end(), text.begin(), text.end()); };
    if (!HasFile()) {
        for (const Field& field : m_Fields) {
            // Even a field with an empty name and value adds "=", so the body is empty only before
            // the first field.
            append((body.empty() ? "" : "&") + UrlEncode(field.name) + '=' + UrlEncode(Base::AsText(field.value)));
        }
        return body;
    }
    for (const Field& field : m_Fields) {
        append(fmt::format("--{}\r\nContent-Disposition: form-data; name={}{}\r\nContent-Type: {}\r\n\r\n", m_Boundary,
                           Quoted(field.name), field.fileName ? "; filename=" + Quoted(*field.fileName) : "",
                           field.type));
        append(Base::AsText(field.value));
        append("\r\n");
    }
    // The two dashes after the boundary tell the receiver that no further part follows.
    append("--" + m_Boundary + "--\r\n");
    return body;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        // The cast keeps a byte above 127 from being formatted as a negative number where char is
        // signed: the bytes C3 A9 become "%C3%A9".
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace Engine
