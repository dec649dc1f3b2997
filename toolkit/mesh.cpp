#include "toolkit/mesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

std::uint64_t nextRevision() {
    static std::uint64_t last_revision = 0;
    return ++last_revision;
}

bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

bool parseNumber(std::string_view token, float& value) {
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value,
                                        std::chars_format::general);
    return error == std::errc() && end == token.data() + token.size() && std::isfinite(value);
}

bool parseNumber(std::string_view token, std::uint32_t& value) {
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && end == token.data() + token.size();
}

// All numbers of the text, or nothing when any token is not a number.
template <typename Number>
std::optional<std::vector<Number>> parseNumbers(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const std::string_view rest(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::vector<Number> numbers;
    std::size_t at = 0;
    while (at < rest.size()) {
        if (isSeparator(rest[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < rest.size() && !isSeparator(rest[end])) ++end;
        Number value{};
        if (!parseNumber(rest.substr(at, end - at), value)) return std::nullopt;
        numbers.push_back(value);
        at = end;
    }
    return numbers;
}

}  // namespace

template <typename Number>
MeshText<Number>& MeshText<Number>::operator=(const QString& text) {
    text_ = text;
    values_ = parseNumbers<Number>(text).value_or(std::vector<Number>{});
    revision_ = nextRevision();
    return *this;
}

template class MeshText<float>;
template class MeshText<std::uint32_t>;

std::uint64_t TMeshData::revision() const {
    return std::max({Points.revision(), Normals.revision(), TexCoordinates.revision(),
                     TriangleIndices.revision()});
}
