#pragma once
// Display card 秩序管理员 (card 37).

#include "client/Minor.h"

namespace client {

class IV_ZhiXuGuanLiYuan final : public MinorOf<37> {};

}  // namespace client
