#pragma once
#include "server/cards/Lv1_5_HeiAnFengBao.h"

namespace server {

// 月之镜: shares the dark storm's card row and its random target, with an empty skill and the base terms.
class Lv2_1_YueZhiJing : public Lv1_5_HeiAnFengBao {
  public:
    void C_useSkill() override {}
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override {
        Minor::CalWorthDegree(cell, terms);
    }
};

}  // namespace server
