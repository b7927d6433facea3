#pragma once
// All built-in widgets at once.
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/PageSnapper.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
