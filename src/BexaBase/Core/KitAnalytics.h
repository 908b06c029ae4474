#pragma once
// The kit's way to the analytics sink, and the value helpers its events share.

#include <string>

#include "Quibbo/Analytics.h"

namespace BexaBase::KitAnalytics {

using Params = Quibbo::Analytics::Params;

inline void LogEvent(const std::string& name, const Params& params = {}) { Quibbo::Analytics::LogEvent(name, params); }

/// An object name without ".prefab", "(Clone)" and "/", removed in that order.
std::string CleanObjectName(std::string name);

/// The minute bucket of a duration ("min_0_1" ... "min_30_above").
std::string GetTimeGroups(float seconds);

}  // namespace BexaBase::KitAnalytics
