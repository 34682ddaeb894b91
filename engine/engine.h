// Everything that an activity uses.
#pragma once

#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/core/number.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/event.h"
#include "engine/scene/registry.h"
#include "engine/scene/resources.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
