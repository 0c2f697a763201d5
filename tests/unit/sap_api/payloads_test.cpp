// The SAP payloads: the creation body's checks in key order (the first failing network alone,
// pinPolicy only when not empty), its written form and its secret, and the profile records.

#include <string>
#include <vector>

#include "api_payloads.h"
#include "models/s_a_p_create.h"
#include "models/s_a_p_profile.h"
#include "models/s_a_p_profiles.h"
#include "platform/values/sprintf.h"

namespace sap_api_test {
namespace {

using quorva::testing::kList;
using quorva::testing::Of;
using quorva::testing::Read;
using quorva::testing::RunPayloads;
using quorva::testing::Written;

// A creation body with every required key and the given members after them.
models::SAPCreate Create(const std::string& members = "") {
  // The four required keys come first with valid values, then any members after a comma. For
  // example, Create(R"("pinPolicy":"None")") gives
  // {"imageID":"img","name":"n","networks":[],"profileID":"p","pinPolicy":"None"}.
  return Read<models::SAPCreate>(R"({"imageID":"img","name":"n","networks":[],"profileID":"p")" +
                                 (members.empty() ? "" : "," + members) + "}");
}

// The allowed profile types, in the order the validation message lists them.
const std::string kTypes = "[balanced compute memory non-production ultra-memory]";

// Each case gives a description, the model wrapped by Of, its exact validation text (empty when
// valid) and the JSON it is written as.
TEST(SapPayloads, ChecksAndWrittenForms) {
  // Missing required keys are reported in key order and written as null, and volumeIDs is written
  // even when absent. Empty pinPolicy and sshKeyName are neither reported nor written, and nested
  // errors are prefixed with their key or list index. In the network list, index 1 is null and
  // passes and index 2 lacks networkID and is named; index 3 fails the same way but is not named.
  // kList appears once more for each nested record or list that reports.
  RunPayloads({
      {"creation with nothing set: the four required keys in order", Of(models::SAPCreate{}),
       kList + "imageID in body is required\nname in body is required\nnetworks in body is required\n"
               "profileID in body is required",
       R"({"imageID":null,"name":null,"networks":null,"profileID":null,"volumeIDs":null})"},
      {"creation with an empty network list and empty texts",
       Of(Read<models::SAPCreate>(
           R"({"imageID":"","name":"","networks":[],"profileID":"","pinPolicy":"","sshKeyName":""})")),
       "", R"({"imageID":"","name":"","networks":[],"profileID":"","volumeIDs":null})"},
      {"the first failing network alone is named",
       Of(Read<models::SAPCreate>(
           R"({"imageID":"img","name":"n","profileID":"p","networks":[{"networkID":"a"},)"
           R"(null,{"ipAddress":"10.0.0.9"},{}]})")),
       kList + kList + "networks.2.networkID in body is required",
       R"({"imageID":"img","name":"n","networks":[{"networkID":"a"},null,{"ipAddress":"10.0.0.9","networkID":null},)"
       R"({"networkID":null}],"profileID":"p","volumeIDs":null})"},
      {"pinPolicy is compared with its case", Of(Create(R"("pinPolicy":"None")")),
       kList + "pinPolicy in body should be one of [none soft hard]",
       R"({"imageID":"img","name":"n","networks":[],"pinPolicy":"None","profileID":"p","volumeIDs":null})"},
      {"nested records carry their key as prefix, after the keys before them",
       Of(Read<models::SAPCreate>(
           R"({"instances":{"affinityPolicy":"","numerical":"Prefix","count":2},"name":"n","networks":[],)"
           R"("storageAffinity":{"affinityPolicy":"none"},"profileID":"p","imageID":"img"})")),
       kList + kList +
           "instances.affinityPolicy in body should be one of [affinity anti-affinity none]\n"
           "instances.numerical in body should be one of [prefix suffix]\n" +
           kList + "storageAffinity.affinityPolicy in body should be one of [affinity anti-affinity]",
       R"({"imageID":"img","instances":{"affinityPolicy":"","count":2,"numerical":"Prefix"},"name":"n",)"
       R"("networks":[],"profileID":"p","storageAffinity":{"affinityPolicy":"none","antiAffinityVVMInstances":null,)"
       R"("antiAffinityVolumes":null},"volumeIDs":null})"},
      {"profile with nothing set", Of(models::SAPProfile{}),
       kList + "certified in body is required\ncores in body is required\nmemory in body is required\n"
               "profileID in body is required\ntype in body is required",
       R"({"certified":null,"cores":null,"memory":null,"profileID":null,"type":null})"},
      {"profile: false and 0 are present, ultra-memory is a type",
       Of(Read<models::SAPProfile>(
           R"({"certified":false,"cores":0,"memory":0,"profileID":"","type":"ultra-memory"})")),
       "", R"({"certified":false,"cores":0,"memory":0,"profileID":"","type":"ultra-memory"})"},
      {"profile: the type is compared with its case",
       Of(Read<models::SAPProfile>(
           R"({"certified":true,"cores":4,"memory":64,"profileID":"p","type":"Memory"})")),
       kList + "type in body should be one of " + kTypes,
       R"({"certified":true,"cores":4,"memory":64,"profileID":"p","type":"Memory"})"},
      {"profiles without their list", Of(models::SAPProfiles{}), kList + "profiles in body is required",
       R"({"profiles":null})"},
      {"profiles: an empty list is present", Of(Read<models::SAPProfiles>(R"({"profiles":[]})")), "",
       R"({"profiles":[]})"},
      {"profiles: the first failing entry alone",
       Of(Read<models::SAPProfiles>(
           R"({"profiles":[null,{"certified":true,"cores":1,"memory":2,"profileID":"a","type":"compute"},)"
           R"({"certified":true,"cores":1,"memory":2,"profileID":"b"},{}]})")),
       kList + kList + "profiles.2.type in body is required",
       R"({"profiles":[null,{"certified":true,"cores":1,"memory":2,"profileID":"a","type":"compute"},)"
       R"({"certified":true,"cores":1,"memory":2,"profileID":"b","type":null},)"
       R"({"certified":null,"cores":null,"memory":null,"profileID":null,"type":null}]})"},
  });
}

// The user data goes out on the wire but never into a generic print.
TEST(SapPayloads, UserDataIsMaskedInGenericPrints) {
  // sshKeyName is set beside the secret so the test can show that generic prints still carry other
  // members.
  models::SAPCreate create = Create(R"("userData":"s3cret-data","sshKeyName":"key-1")");
  // Both the plain verb and the one that names members must leave the user data out.
  for (const std::string& printed :
       {platform::values::Sprintf("%v", create), platform::values::Sprintf("%+v", create)}) {
    SCOPED_TRACE(printed);
    // Searching for the prefix s3cret also catches a partly printed value.
    EXPECT_EQ(printed.find("s3cret"), std::string::npos);
    EXPECT_NE(printed.find("key-1"), std::string::npos);
  }
  // Written, the JSON form that is sent, still carries userData in full.
  EXPECT_NE(Written(create).find(R"("userData":"s3cret-data")"), std::string::npos);
}

}  // namespace
}  // namespace sap_api_test
