#pragma once

#include <jni.h>

#include "bridge/MetaResult.h"

namespace Quorvia::Halvane::FrameComposer::Bridge {

// Builds a com.quorvia.halvane.framecomposer.interfaces.GetMetaResult holding
// the four values. The object is allocated without running any constructor
// and filled only through its four setters, in the order frame id, time
// stamp, body offset, body size. Returns null with the Java exception pending
// when the class or a setter is missing or a setter throws.
jobject BuildGetMetaResult(JNIEnv* env, MetaResult result);

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
