// Everything that an activity uses.
#pragma once

#include "bridge/content/data_repository.h"
#include "bridge/launch/talk_with_native_app.h"
#include "bridge/shared/drag.h"
#include "bridge/shared/small_components.h"
#include "bridge/shared/sound_manager.h"
#include "bridge/shared/utility.h"
#include "engine/engine.h"
