/*
 * Parses each mesh text into numbers as it is assigned and stamps it with a revision from one
 * counter shared by all mesh texts. QString and C-string assignments become UTF-8 bytes and go
 * through the byte overload, which stores, parses and stamps. A mesh's revision is the largest of
 * its four texts', so reassigning any text raises it.
 */
#include "toolkit/mesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "toolkit/number_text.h"

namespace {

// Shared by both instantiations, so the first assignment anywhere gets 1 and an unassigned text
// keeps 0.
std::uint64_t nextRevision() {
    static std::uint64_t last_revision = 0;
    return ++last_revision;
}

bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the number that starts at `at`: where its text ends, or null when it is malformed, out
// of range or not finite.
const char* readNumber(const char* at, const char* end, float& value) {
    const auto [stop, error] = readFloatText(at, end, value);
    if (error != std::errc() || !std::isfinite(value)) return nullptr;
    return stop;
}

// Unsigned from_chars rejects a minus sign and values beyond 32 bits.
const char* readNumber(const char* at, const char* end, std::uint32_t& value) {
    const auto [stop, error] = std::from_chars(at, end, value);
    return error == std::errc() ? stop : nullptr;
}

// All numbers of the text, or nothing when any token is not a number.
template <typename Number>
std::vector<Number> parseNumbers(const QByteArray& text) {
    std::vector<Number> numbers;
    const char* at = text.constData();
    const char* const end = at + text.size();
    while (at != end) {
        if (isSeparator(*at)) {
            ++at;
            continue;
        }
        Number value{};
        at = readNumber(at, end, value);
        // A token must end at a separator or the end: "1.5x" empties the whole result, earlier
        // numbers included.
        if (at == nullptr || (at != end && !isSeparator(*at))) return {};
        numbers.push_back(value);
    }
    return numbers;
}

}  // namespace

template <typename Number>
MeshText<Number>& MeshText<Number>::operator=(const QString& text) {
    return *this = text.toUtf8();
}

template <typename Number>
MeshText<Number>& MeshText<Number>::operator=(const char* utf8) {
    return *this = QByteArray(utf8);
}

template <typename Number>
MeshText<Number>& MeshText<Number>::operator=(QByteArray utf8) {
    text_ = std::move(utf8);
    values_ = parseNumbers<Number>(text_);
    revision_ = nextRevision();
    return *this;
}

template class MeshText<float>;
template class MeshText<std::uint32_t>;

std::uint64_t TMeshData::revision() const {
    return std::max({Points.revision(), Normals.revision(), TexCoordinates.revision(),
                     TriangleIndices.revision()});
}
