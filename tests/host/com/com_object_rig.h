// What the tests of the COM object adapter share: a ComObject over an in-process recording
// object, which must hold no reference of the test's once it is over, and the three
// by-reference kinds that the reading and computing calls pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/automation/value.h"
#include "host/com/apartment.h"
#include "host/com/com_object.h"
#include "tests/host/com/recording_dispatch.h"

namespace tolvane::com::testing {

class ComObjectTest : public ::testing::Test {
protected:
    void TearDown() override {
        object_.reset();
        EXPECT_EQ(host_->References(), 1) << "a reference on the host object was left held";
    }

    automation::Object& Object() { return *object_; }

    ApartmentGuard apartment_;
    Microsoft::WRL::ComPtr<RecordingDispatch> host_ = RecordingDispatch::Create();
    automation::ObjectRef object_ =
        std::make_unique<ComObject>(Microsoft::WRL::ComPtr<IDispatch>(host_.Get()));
};

struct Outputs {
    std::int32_t integer = 0;
    double real = 0;
    automation::DoubleArraySlot array;

    std::vector<automation::Value> List() {
        std::vector<automation::Value> arguments;
        arguments.emplace_back(&integer);
        arguments.emplace_back(&real);
        arguments.emplace_back(&array);
        return arguments;
    }
};

}  // namespace tolvane::com::testing
