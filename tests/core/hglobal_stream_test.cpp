#include <gtest/gtest.h>

#include "platform/stream.h"

namespace {

// A picture decoded in place reads the block its stream was made over, clones included.
TEST(HGlobalStream, GivesBackTheBlockItReads)
{
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 16);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), S_OK);
    IStream* clone = nullptr;
    ASSERT_EQ(stream->Clone(&clone), S_OK);
    for (IStream* each : {stream, clone}) {
        HGLOBAL memory = nullptr;
        EXPECT_EQ(GetHGlobalFromStream(each, &memory), S_OK);
        EXPECT_EQ(memory, block);
    }
    clone->Release();
    stream->Release();
}

TEST(HGlobalStream, NoStreamGivesNoBlock)
{
    HGLOBAL memory = reinterpret_cast<HGLOBAL>(1);
    EXPECT_EQ(GetHGlobalFromStream(nullptr, &memory), E_INVALIDARG);
    EXPECT_EQ(memory, nullptr);
}

}  // namespace
