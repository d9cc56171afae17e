#pragma once
// Display card 圣坛祭司 (card 3).

#include "client/Minor.h"

namespace client {

class II_ShengTanJiSi final : public MinorOf<3> {};

}  // namespace client
