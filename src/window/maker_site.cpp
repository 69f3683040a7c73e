/*
 * Rebuilds a text by XORing each scrambled byte with the MakerSiteKey for its index.
 */
#include "window/maker_site.h"

std::string AssembleMakerSite(std::span<const uint8_t> scrambled) {
    std::string site(scrambled.size(), '\0');
    for (size_t i = 0; i < scrambled.size(); ++i)
        site[i] = static_cast<char>(scrambled[i] ^ MakerSiteKey(i));
    return site;
}
