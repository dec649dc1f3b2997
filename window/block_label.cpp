#include "window/block_label.h"

#include "toolkit/number_text.h"

QString formatBlockLabel(const engine::Bt& block) {
    const std::uint16_t count = engine::cartonsIn(block);
    // Counts below 1000 are padded two spaces per missing digit, so the labels line up.
    const QString padding = count < 10 ? QStringLiteral("      ")
                            : count < 100 ? QStringLiteral("    ")
                            : count < 1000 ? QStringLiteral("  ")
                                           : QString();
    const engine::Nt& n = block.counts;
    return padding + IntToStr(count) + QStringLiteral(" = ") + IntToStr(n.nz) + QStringLiteral(" x ") +
           IntToStr(n.nx) + QStringLiteral(" x ") + IntToStr(n.ny);
}
