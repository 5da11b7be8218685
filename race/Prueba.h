#pragma once
// Development aids: a counter with a sum, and a component that logs it.
#include "engine/core/Component.h"

class Prueba {
public:
    static inline int enemyCount = 0;
    static int Add(int num1, int num2) { return num1 + num2; }
};

class Prueba_2 : public eng::Component {
public:
    void onStart() override;
};
