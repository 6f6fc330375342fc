#pragma once

#include <algorithm>
#include <vector>

/** The median of `valores` (the mean of the middle two for an even count); 0 for none. */
inline double mediana(std::vector<double> valores)
{
    if (valores.empty())
        return 0;
    const auto meio = valores.begin() + static_cast<std::ptrdiff_t>(valores.size() / 2);
    std::nth_element(valores.begin(), meio, valores.end());
    if (valores.size() % 2 == 1)
        return *meio;
    return (*meio + *std::max_element(valores.begin(), meio)) / 2;
}
