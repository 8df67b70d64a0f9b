#pragma once

#include "framework/Gdi.h"

inline constexpr const char* kUiFontFace = "微软雅黑";
/// At 96 DPI.
inline constexpr int kUiFontHeight = -13;

bool IsClearTypeOn();

/// Both replace what `font` held, and do nothing for a null one. The face decides the character set and the smoothing.
void CreateAppFont(CFont* font, const char* face, int height, int weight, bool italic);
void CreateAppFontEx(CFont* font, const char* face, int height, int weight, bool italic, bool underline);

/// The font of the units and their controls.
CFont CreateUiFont(int dpi, int weight = FW_NORMAL);
