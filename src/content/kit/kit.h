#pragma once

// The widget kit that every screen is built from. See docs/kit.md.
#include "content/kit/buttons.h"
#include "content/kit/fields.h"
#include "content/kit/layouts.h"
#include "content/kit/meters.h"
#include "content/kit/motion.h"
#include "content/kit/pictures.h"
#include "content/kit/rewards.h"
#include "content/kit/screens.h"
#include "content/kit/text.h"
