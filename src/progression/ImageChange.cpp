#include "progression/ImageChange.h"

void ImageChange::InitLevelMap() {
    if (initiSuccess) {
        return;
    }
    initiSuccess = true;
    ++builds;
}
