// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/CalendarTables.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvanta {

namespace {

// A common year: February always has 28 days. Index 0 is never read.
constexpr std::array<std::string_view, 13> kMonthName { "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
    "Aug", "Sep", "Oct", "Nov", "Dec" };
constexpr std::array<Integer, 13> kDaysInMonth { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
constexpr std::array<Integer, 13> kDaysBeforeMonth { 0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304,
    334 };

// The sun's declination in degrees on day n of the year, n = 1 (January 1) to 365 (December
// 31). Measured data, not a formula: the steps next to the equinoxes are irregular, so the
// values are kept exactly as tabulated, each the float nearest its decimal.
// clang-format off
constexpr float kDailyDeclination[] = {
    0.0f, // day 0 is never read
    // Jan
    -23.0678f, -22.9868f, -22.8981f, -22.8018f, -22.698f, -22.5867f, -22.4679f, -22.3418f, -22.2083f,
    -22.0676f, -21.9197f, -21.7647f, -21.6026f, -21.4336f, -21.2577f, -21.0751f, -20.8857f, -20.6897f,
    -20.4872f, -20.2782f, -20.0629f, -19.8414f, -19.6136f, -19.3798f, -19.1401f, -18.8944f, -18.643f,
    -18.3859f, -18.1232f, -17.8551f, -17.5817f,
    // Feb
    -17.303f, -17.0193f, -16.7305f, -16.4369f, -16.1388f, -15.8361f, -15.5289f, -15.2172f, -14.9013f,
    -14.5812f, -14.2571f, -13.9291f, -13.5972f, -13.2616f, -12.9225f, -12.5799f, -12.234f, -11.8848f,
    -11.5324f, -11.1771f, -10.8188f, -10.4577f, -10.0939f, -9.72748f, -9.35857f, -8.98729f, -8.61374f,
    -8.23804f,
    // Mar
    -7.8603f, -7.48066f, -7.09921f, -6.71607f, -6.33135f, -5.94517f, -5.55764f, -5.16888f, -4.77899f,
    -4.38809f, -3.99628f, -3.60368f, -3.21039f, -2.81653f, -2.4222f, -2.0275f, -1.63252f, -1.23737f,
    -0.76488f, -0.2924f, 0.0f, 0.292398f, 0.688246f, 1.083538f, 1.478553f, 1.872734f, 2.26636f, 2.65943f,
    3.051389f, 3.442237f, 3.832252f,
    // Apr
    4.221155f, 4.608392f, 4.994518f, 5.379255f, 5.762325f, 6.14345f, 6.523187f, 6.900702f, 7.276272f,
    7.649898f, 8.021301f, 8.390205f, 8.757164f, 9.121345f, 9.483026f, 9.84193f, 10.19833f, 10.55168f,
    10.90225f, 11.24977f, 11.59423f, 11.93563f, 12.2737f, 12.60844f, 12.93984f, 13.26763f, 13.59181f,
    13.91211f, 14.22879f, 14.54158f,
    // May
    14.8502f, 15.15494f, 15.45551f, 15.75164f, 16.0436f, 16.33111f, 16.61305f, 16.89054f, 17.16332f,
    17.43109f, 17.69414f, 17.95219f, 18.20524f, 18.45301f, 18.69578f, 18.93327f, 19.16521f, 19.39187f,
    19.61298f, 19.82881f, 20.0388f, 20.24324f, 20.44184f, 20.63462f, 20.82128f, 21.00238f, 21.1771f,
    21.34598f, 21.50875f, 21.66514f, 21.81541f,
    // Jun
    21.95929f, 22.09678f, 22.22789f, 22.35261f, 22.47066f, 22.58204f, 22.68703f, 22.78536f, 22.87702f,
    22.96202f, 23.04007f, 23.11145f, 23.17616f, 23.23394f, 23.28504f, 23.3292f, 23.36642f, 23.39697f,
    23.42057f, 23.43723f, 23.44723f, 23.45f, 23.44556f, 23.43418f, 23.41613f, 23.39086f, 23.35892f,
    23.32004f, 23.27449f, 23.22199f,
    // Jul
    23.16283f, 23.09673f, 23.02395f, 22.94452f, 22.85841f, 22.76592f, 22.66648f, 22.56065f, 22.44843f,
    22.32955f, 22.20428f, 22.0729f, 21.93512f, 21.79096f, 21.64069f, 21.48431f, 21.32181f, 21.15321f,
    20.97877f, 20.7985f, 20.61212f, 20.42018f, 20.22241f, 20.01908f, 19.80992f, 19.59548f, 19.37548f,
    19.15021f, 18.91966f, 18.68411f, 18.44329f,
    // Aug
    18.19718f, 17.94635f, 17.6908f, 17.43025f, 17.16498f, 16.89527f, 16.62083f, 16.34194f, 16.0465f,
    15.7466f, 15.44282f, 15.13459f, 14.82248f, 14.50647f, 14.18658f, 13.86279f, 13.5354f, 13.2044f,
    12.86978f, 12.53183f, 12.19027f, 11.84565f, 11.4977f, 11.1467f, 10.79264f, 10.4358f, 10.07618f,
    9.713513f, 9.348342f, 8.98067f, 8.610499f,
    // Sep
    8.238105f, 7.863489f, 7.486373f, 7.107312f, 6.726308f, 6.343636f, 5.958742f, 5.57246f, 5.18451f,
    4.794894f, 4.403889f, 4.011496f, 3.617991f, 3.223097f, 2.827092f, 2.44441f, 2.11346f, 1.77715f,
    1.43548f, 1.08845f, 0.73606f, 0.37831f, 0.0f, -0.35327f, -0.7271f, -1.10629f, -1.49084f, -1.88075f,
    -2.27602f, -2.67665f,
    // Oct
    -3.07645f, -3.45975f, -3.84243f, -4.22438f, -4.6055f, -4.98569f, -5.36486f, -5.74289f, -6.11971f,
    -6.49521f, -6.86929f, -7.24186f, -7.61282f, -7.98209f, -8.34956f, -8.71513f, -9.07869f, -9.44015f,
    -9.7994f, -10.1563f, -10.5108f, -10.8628f, -11.2121f, -11.5587f, -11.9024f, -12.243f, -12.5806f,
    -12.915f, -13.246f, -13.5736f, -13.8975f,
    // Nov
    -14.2178f, -14.5343f, -14.8469f, -15.1555f, -15.4598f, -15.76f, -16.0557f, -16.3521f, -16.6438f,
    -16.9308f, -17.2131f, -17.4905f, -17.7628f, -18.0301f, -18.2921f, -18.5488f, -18.8001f, -19.0458f,
    -19.2859f, -19.5202f, -19.7487f, -19.9712f, -20.1877f, -20.3979f, -20.6019f, -20.7996f, -20.9908f,
    -21.1754f, -21.3534f, -21.5246f,
    // Dec
    -21.689f, -21.8465f, -21.9971f, -22.1405f, -22.2769f, -22.406f, -22.5278f, -22.6424f, -22.7495f,
    -22.8492f, -22.9415f, -23.0262f, -23.1033f, -23.1728f, -23.2346f, -23.2887f, -23.3351f, -23.3737f,
    -23.4045f, -23.4275f, -23.4427f, -23.45f, -23.4486f, -23.4396f, -23.4227f, -23.3981f, -23.3656f,
    -23.3253f, -23.2771f, -23.2212f, -23.1576f,
};
// clang-format on
static_assert(std::size(kDailyDeclination) == 366, "one value for each day of a common year");

// The 27 dates of the year view, from the June to the December solstice so that the first and the
// last path are the extreme ones: a week apart, except 14 to 22 September and 14 to 22 December
// (8 days) and 22 to 28 September (6 days).
constexpr std::array<Integer, 28> kCurveMonth { 0, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10,
    10, 11, 11, 11, 11, 11, 12, 12, 12 };
constexpr std::array<Integer, 28> kCurveDay { 0, 22, 29, 6, 13, 20, 27, 3, 10, 17, 24, 31, 7, 14, 22, 28, 5,
    12, 19, 26, 2, 9, 16, 23, 30, 7, 14, 22 };

} // namespace

void FillTables(State& s)
{
    for (std::size_t m = 0; m < kMonthName.size(); ++m)
        s.monthName[m] = kMonthName[m];
    s.daysInMonth = kDaysInMonth;
    s.daysBeforeMonth = kDaysBeforeMonth;
    std::copy(std::begin(kDailyDeclination), std::end(kDailyDeclination), s.dailyDeclination.begin());
    s.curveMonth.fill(0); // entries 28 to 30 exist but are never read
    s.curveDay.fill(0);
    std::copy(kCurveMonth.begin(), kCurveMonth.end(), s.curveMonth.begin());
    std::copy(kCurveDay.begin(), kCurveDay.end(), s.curveDay.begin());
}

} // namespace orvanta
