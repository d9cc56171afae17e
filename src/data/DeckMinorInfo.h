#pragma once
// The deck editor's row of one card: the card, the copies owned, the copies in the open deck and
// the most copies a deck may hold.

#include "data/MinorData.h"

struct DeckMinorInfo {
    DeckMinorInfo(MinorDataPtr m, int have_amount, int use_amount)
        : m_minordata(std::move(m)),
          m_amount(have_amount),
          m_useamount(use_amount),
          m_maxuseamount(maxUseForRare(m_minordata ? m_minordata->Rare() : 0)) {}

    // Copies a deck may hold by rarity: 1 -> 3, 2 -> 2, 3 -> 2, 4 -> 1, anything else -> 0.
    static int maxUseForRare(int rare) {
        switch (rare) {
            case 1:
                return 3;
            case 2:
            case 3:
                return 2;
            case 4:
                return 1;
            default:
                return 0;
        }
    }

    MinorDataPtr m_minordata;
    int m_amount;
    int m_useamount;
    int m_maxuseamount;
};
