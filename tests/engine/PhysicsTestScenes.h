#pragma once
// Scenes the physics tests and the physics benchmark build: flat triangle-mesh
// ground and a four-wheel box car.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace physicstest {

// A flat grid of quads at height y, from (x0, z0) to (x1, z1), `cell` metres each.
inline eng::CollisionMeshPtr flatMesh(float x0, float z0, float x1, float z1, float cell, float y = 0) {
    auto mesh = std::make_shared<eng::CollisionMesh>();
    const int nx = std::max(1, int(std::round((x1 - x0) / cell)));
    const int nz = std::max(1, int(std::round((z1 - z0) / cell)));
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i)
            mesh->vertices.push_back({x0 + (x1 - x0) * float(i) / float(nx), y, z0 + (z1 - z0) * float(j) / float(nz)});
    auto at = [nx](int i, int j) { return std::uint32_t(j * (nx + 1) + i); };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
            mesh->indices.insert(mesh->indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    return mesh;
}

inline eng::Object& ground(eng::Scene& s, eng::CollisionMeshPtr mesh, const std::string& tag = "Carretera") {
    eng::Object& g = s.createObject("Suelo");
    g.setTag(tag);
    g.addComponent<eng::MeshCollider>(std::move(mesh));
    return g;
}

struct CarSetup {
    float mass = 700;
    eng::Vec3 body{1.8f, 0.5f, 4.0f};  // chassis box
    float wheelX = 0.8f, wheelZ = 1.5f;
    float radius = 0.33f;
    float travel = 0.2f;
    eng::SuspensionSpring spring{35000, 4500, 0.5f};
    int layer = 0;
};

struct Car {
    eng::Object* root = nullptr;
    eng::RigidBody* body = nullptr;
    eng::WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right
};

// A car whose wheel mounts lie at the root's origin height; the chassis box
// sits above them. Placed with the mounts radius + travel·(1 - target) over y.
inline Car car(eng::Scene& s, const eng::Vec3& at, const CarSetup& setup = {}, const std::string& name = "Car") {
    Car c;
    c.root = &s.createObject(name);
    c.root->setLayer(setup.layer);
    c.root->transform().setPosition(at);
    c.body = &c.root->addComponent<eng::RigidBody>();
    c.body->setMass(setup.mass);
    eng::Object& chassis = s.createObject("Chasis", c.root);
    chassis.setLayer(setup.layer);
    chassis.transform().setLocalPosition({0, setup.body.y * 0.5f + 0.05f, 0});
    chassis.addComponent<eng::BoxCollider>(setup.body);
    const char* names[4] = {"FL", "FR", "RL", "RR"};
    const float xs[4] = {-setup.wheelX, setup.wheelX, -setup.wheelX, setup.wheelX};
    const float zs[4] = {setup.wheelZ, setup.wheelZ, -setup.wheelZ, -setup.wheelZ};
    for (int i = 0; i < 4; ++i) {
        eng::Object& w = s.createObject(names[i], c.root);
        w.setLayer(setup.layer);
        w.transform().setLocalPosition({xs[i], 0, zs[i]});
        auto& wc = w.addComponent<eng::WheelCollider>();
        wc.setRadius(setup.radius);
        wc.setSuspensionDistance(setup.travel);
        wc.setSuspensionSpring(setup.spring);
        c.wheels[i] = &wc;
    }
    return c;
}

// Mount height over flat ground at which the car rests.
inline float restHeight(const CarSetup& setup) {
    return setup.radius + setup.travel * (1 - setup.spring.targetPosition);
}

}  // namespace physicstest
