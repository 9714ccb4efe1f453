#pragma once
// The progress callback a caller may hand to a long operation. currentStep 0 opens a stretch
// of StepsNumber steps titled FirstMsg; any other currentStep reports one step done, with
// secondMsg as its text. The operation relies on nothing from it; an empty one is not called.
#include <QString>
#include <cstdint>
#include <functional>

using TProgressEvent = std::function<void(std::int32_t currentStep, std::int32_t StepsNumber, const QString& FirstMsg,
                                          const QString& secondMsg)>;
