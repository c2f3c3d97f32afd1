/*
 * BOOST_DESCRIBE_CLASS lists the fields that access by name can see, and registerClasses enters
 * the classes under their full names, so a test must call it before it looks one up.
 */
#pragma once
// Small registered classes with public fields, for the helpers that read and write fields by name.

#include "runtime/core/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reflect_fixture {

class Part : public runtime::core::Object {
public:
    BOOST_DESCRIBE_CLASS(Part, (), (), (), ())
};

class Base : public runtime::core::Object {
public:
    int id = 0;
    std::string name = "base";
    BOOST_DESCRIBE_CLASS(Base, (), (id, name), (), ())
};

enum class Kind { Plain, Fancy };

// Mixes number, flag, enum, reference, list and free-form fields; id and name come in through the
// described base.
class Record : public Base {
public:
    double score = 1.5;
    bool on = false;
    unsigned count = 0;
    runtime::core::Value any;
    runtime::core::Ref<Part> part;
    std::vector<int> list;
    Kind kind = Kind::Plain;
    // Left out of the description below, unlike the fields.
    int getter() const { return id; }
    BOOST_DESCRIBE_CLASS(Record, (Base), (score, on, count, any, part, list, kind), (), ())
};

// Base is described but not entered under a name of its own.
inline void registerClasses()
{
    runtime::core::Registry::add<Part>("net.tesmo.reflect_fixture.Part");
    runtime::core::Registry::add<Record>("net.tesmo.reflect_fixture.Record");
}

} // namespace reflect_fixture
