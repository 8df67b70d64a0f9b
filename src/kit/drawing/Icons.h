#pragma once

#include "framework/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The 14 by 14 icons, as `DrawKit::DrawImage` numbers them.
enum IconNumber
{
    kIconList = 13,
    kIconSettings,
    kIconHelp,
    kIconClose,
    kIconLocked,
    kIconUnlocked,
    kIconEye
};

/// A decoded picture. It holds no GDI+ object: GDI+ is the host's, and may be stopped before the picture goes.
struct PngImage
{
    CSize size;
    std::vector<std::uint32_t> argb; ///< rows from the top

    bool Draw(HDC dc, CPoint at, CSize drawnSize) const;
};

/// Empty when the resource is missing or cannot be decoded, as while GDI+ is not running.
std::optional<PngImage> LoadPngResource(HMODULE module, int id, const char* type);

/// The icons of all the kits, each decoded when it is first asked for.
class IconSet
{
public:
    /// The one set, which lives as long as somebody holds it.
    static std::shared_ptr<IconSet> Share();

    /// Null when there is no such icon.
    const PngImage* Find(int number);

private:
    std::array<std::optional<PngImage>, kIconEye - kIconList + 1> m_images;
};
