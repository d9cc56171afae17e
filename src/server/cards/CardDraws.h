#pragma once
// Every random draw a card rule makes goes through here, from one of the match's sources (the cards'
// shared source or the board's). A test may script the draws of a match: while a script is installed
// for a source, each draw from it answers the script's next value instead (falling back to the source
// once the script is used up), so a rule's random choices can be fixed case by case.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

#include "engine/Random.h"

namespace server {

class CardDraws {
  public:
    // A number in [0, n); 0 without drawing when n <= 0 (callers pick from empty lists with pick()).
    static int next(engine::Random& source, int n);
    // A number in [a, b); a without drawing when b <= a.
    static int next(engine::Random& source, int a, int b);
    // A number in [0, 1).
    static double nextDouble(engine::Random& source);

    // Scripted draws for the given sources, for as long as the script lives. A scripted integer must lie
    // in the range asked for and a scripted real in [0, 1); anything else throws std::logic_error (the
    // script does not fit the rule it drives). Only one script may cover a source at a time.
    class Script {
      public:
        explicit Script(std::initializer_list<engine::Random*> sources);
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        // The next integer draw answers value (absolute, not an index offset: Next(1, 4) scripted 3 gives 3).
        Script& then(int value);
        Script& then(std::initializer_list<int> values);
        // The next real draw answers value.
        Script& thenReal(double value);
        // Scripted values not yet used.
        size_t pending() const;
        // Draws made from the covered sources while installed (scripted or not).
        int drawsMade() const { return made_; }
        void clear();

      private:
        friend class CardDraws;
        struct Value {
            bool real;
            double v;
        };
        bool takeInt(int lo, int hi, int& out);
        bool takeReal(double& out);

        std::vector<engine::Random*> sources_;
        std::deque<Value> values_;
        int made_ = 0;
    };

  private:
    static Script* scriptFor(engine::Random* source);
};

}  // namespace server
