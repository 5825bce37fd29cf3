#pragma once

#include <string_view>

namespace tolvane {

/// Takes the share of the time gone to the share of the way gone; 0 to 0 and 1 to 1.
using Ease = double (*)(double);

double linear(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double backIn(double t);
double backOut(double t);
double bounceOut(double t);
double elasticOut(double t);

/// The ease that assets know by this name, or null.
Ease easeNamed(std::string_view name);

}  // namespace tolvane
