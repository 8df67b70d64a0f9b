#pragma once

#include "ToolDispatcher.h"

class CMyEnv;

/// Opens the option-model dialog for the request's `OptionDlgRequest`, in place of an earlier one.
void ShowOptionModel(const ToolRequest& request);
void ApplySchemeToOptionModel(const CMyEnv& scheme);
void DestroyOptionModel();
