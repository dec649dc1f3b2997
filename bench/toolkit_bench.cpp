// Number texts and mesh texts at the size of the densest marks: a face of 21888 cells (a block
// of 1 x 64 x 342 50 mm cartons) gives 65664 vertices, and a dense plan writes and parses
// about 667,000 coordinates. No display is needed.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <vector>

#include <QByteArray>

#include "toolkit/mesh.h"
#include "toolkit/number_text.h"

namespace {

// Mark coordinates as the window computes them: millimetres up to twice the largest space,
// times the scale 0.01, halved, bare or pushed half a millimetre either way.
std::vector<float> markCoordinates() {
    const float scale = 0.01f;
    const float push = 0.5f * scale;
    std::vector<float> values;
    for (int millimetres = -34200; millimetres <= 34200; ++millimetres) {
        const float base = static_cast<float>(millimetres) * scale / 2;
        values.insert(values.end(), {base, base + push, base - push});
    }
    return values;
}

void BM_FloatToStr(benchmark::State& state) {
    const std::vector<float> values = markCoordinates();
    for (auto _ : state) {
        for (float value : values) benchmark::DoNotOptimize(FloatToStr(value));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FloatToStr);

void BM_WriteFloatText(benchmark::State& state) {
    const std::vector<float> values = markCoordinates();
    char buffer[kFloatTextCapacity];
    for (auto _ : state) {
        for (float value : values) {
            benchmark::DoNotOptimize(writeFloatText(buffer, value));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_WriteFloatText);

// The four texts of the largest face, as the marks write them.
struct FaceTexts {
    QByteArray normals;
    QByteArray points;
    QByteArray texCoordinates;
    QByteArray indices;
};

FaceTexts largestFace() {
    constexpr std::uint32_t kTriangles = 21888;
    const std::vector<float> values = markCoordinates();
    FaceTexts face;
    char buffer[kFloatTextCapacity];
    for (std::uint32_t vertex = 0; vertex < 3 * kTriangles; ++vertex) {
        for (std::uint32_t axis = 0; axis < 3; ++axis) {
            const float value = values[(3 * vertex + axis) % values.size()];
            face.points.append(buffer, writeFloatText(buffer, value) - buffer);
            face.points.append(axis < 2 ? " " : ", ");
        }
        face.normals.append("0.0 0.0 1, ");
        char index[16];
        face.indices.append(index, std::to_chars(index, index + sizeof index, vertex).ptr - index);
        face.indices.append(' ');
    }
    for (std::uint32_t triangle = 0; triangle < kTriangles; ++triangle) {
        face.texCoordinates.append("0 0, 1 0, 0.5 1, ");
    }
    face.normals.chop(2);
    face.points.chop(2);
    face.texCoordinates.chop(2);
    face.indices.chop(1);
    return face;
}

void BM_MeshTextsOfTheLargestFace(benchmark::State& state) {
    const FaceTexts face = largestFace();
    for (auto _ : state) {
        TMeshData data;
        data.Normals = face.normals;
        data.Points = face.points;
        data.TexCoordinates = face.texCoordinates;
        data.TriangleIndices = face.indices;
        benchmark::DoNotOptimize(data.vertexCount());
    }
}
BENCHMARK(BM_MeshTextsOfTheLargestFace)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
