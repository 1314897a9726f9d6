// What the toolkit needs done at the game's start. The rest of its static state is made on first use.
#pragma once

#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "Script/Utils/Play/PlayExecutorGlobalUpdater.h"

namespace Velmora::Script::Utils {

inline void InitStatics()
{
    ExtentionHelper::S_IndestructibleRootTf();
    PlayExecutorGlobalUpdater::S_Init();
}

}  // namespace Velmora::Script::Utils
