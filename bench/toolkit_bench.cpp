// Number texts and mesh texts at the size of the densest marks: a face of 21888 cells gives
// 65664 vertices, and a dense plan writes and parses about 667,000 coordinates. No display is
// needed.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <vector>

#include <QByteArray>

#include "toolkit/mesh.h"
#include "toolkit/number_text.h"

namespace {

// The vertices of the largest face, scene X, Y, Z each: the x-high face of a block of 1 x 64 x
// 342 cartons of 50 mm in a space 50 wide, 3200 high and 17100 long, one triangle per cell
// with its apex up, at the window's scale of 0.01 and pushed half a millimetre out.
std::vector<float> largestFaceVertices() {
    constexpr int kWidth = 50, kHeight = 3200, kLength = 17100, kCarton = 50;
    const float scale = 0.01f;
    const float push = 0.5f * scale;
    const int corners[3][2] = {{kCarton, kCarton / 2}, {1, kCarton}, {1, 0}};  // (y, z) in a cell
    std::vector<float> vertices;
    for (int y = 0; y < kHeight; y += kCarton) {
        for (int z = 0; z < kLength; z += kCarton) {
            for (const auto& corner : corners) {
                vertices.push_back(static_cast<float>(2 * (z + corner[1]) - kLength) * scale / 2);
                vertices.push_back(static_cast<float>(kHeight - 2 * (y + corner[0])) * scale / 2);
                vertices.push_back(static_cast<float>(kWidth - 2 * kWidth) * scale / 2 - push);
            }
        }
    }
    return vertices;
}

void BM_FloatToStr(benchmark::State& state) {
    const std::vector<float> values = largestFaceVertices();
    for (auto _ : state) {
        for (float value : values) benchmark::DoNotOptimize(FloatToStr(value));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FloatToStr);

void BM_WriteFloatText(benchmark::State& state) {
    const std::vector<float> values = largestFaceVertices();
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
    const std::vector<float> vertices = largestFaceVertices();
    FaceTexts face;
    char buffer[kFloatTextCapacity];
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        face.points.append(buffer, writeFloatText(buffer, vertices[i]) - buffer);
        face.points.append(i % 3 < 2 ? " " : ", ");
    }
    const std::size_t vertex_count = vertices.size() / 3;
    for (std::size_t vertex = 0; vertex < vertex_count; ++vertex) {
        face.normals.append("0.0 0.0 1, ");
        char index[16];
        face.indices.append(index, std::to_chars(index, index + sizeof index, vertex).ptr - index);
        face.indices.append(' ');
    }
    for (std::size_t triangle = 0; triangle < vertex_count / 3; ++triangle) {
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
