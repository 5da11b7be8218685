#pragma once
// The trophy cabinet: one trophy for every title won, in title order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class GestionadorTrofeosConseguidos : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> array_trofeos;

    void onCreate() override;
    void onStart() override;
};
