// The brief VM-instance record that a cloud instance lists: its checks, its sub-records' checks
// under their keys, and what each kind of member reads and writes.

#include <functional>
#include <vector>

#include "models/software_licenses.h"
#include "models/v_vm_instance_reference.h"
#include "payload_checks.h"

namespace clouds_api_test {
namespace {

using namespace quorva::testing;

// Every member the record requires, with the object left open for With. processors is a fraction,
// and 0.5 is accepted.
const std::string kValid =
    R"({"diskSize":10,"href":"/v","imageID":"i","memory":2,"osType":"aix","procType":"shared","processors":0.5,)"
    R"("vvmInstanceID":"v1","serverName":"s","status":"ACTIVE")";

// The valid record with more members (a JSON fragment starting with a comma, or "").
models::VVMInstanceReference With(const std::string& more) {
  return Read<models::VVMInstanceReference>(kValid + more + "}");
}

// All ten required members are reported in one list, in the record's own order rather than
// alphabetical order: vvmInstanceID comes before serverName.
TEST(VVMInstanceReference, EveryRequiredMemberOfAnEmptyObjectInOrder) {
  EXPECT_EQ(
      Failures(Read<models::VVMInstanceReference>("{}")),
      "validation failure list:\ndiskSize in body is required\nhref in body is required\n"
      "imageID in body is required\nmemory in body is required\nosType in body is required\n"
      "procType in body is required\nprocessors in body is required\nvvmInstanceID in body is required\n"
      "serverName in body is required\nstatus in body is required");
}

TEST(VVMInstanceReference, MemberAndSubRecordChecks) {
  const std::string list = "validation failure list:\n";
  struct Case {
    const char* what;
    std::string more;  // members added to (or replacing) the valid record's
    std::string want;
  };
  // The procType error lists an empty value among the allowed ones, so "" passes while "Dedicated"
  // fails the case-sensitive match. Sub-record failures add a second header and are prefixed with
  // their key; assigned must be at least 1. In the last case, the top-level failures come first,
  // under one header, before the sub-record's.
  std::vector<Case> cases = {
      {"valid", "", ""},
      {"procType empty", R"(,"procType":"")", ""},
      {"procType with a capital", R"(,"procType":"Dedicated")",
       list + "procType in body should be one of [dedicated shared capped ]"},
      {"procType null is only missing", R"(,"procType":null)", list + "procType in body is required"},
      {"empty strings and zeros are present", R"(,"href":"","memory":0,"status":"")", ""},
      {"storageType is not checked", R"(,"storageType":"")", ""},
      {"virtualCores without assigned", R"(,"virtualCores":{"max":4})",
       list + list + "virtualCores.assigned in body is required"},
      {"virtualCores assigned 0", R"(,"virtualCores":{"assigned":0})",
       list + list + "virtualCores.assigned in body should be greater than or equal to 1"},
      {"virtualCores assigned -3", R"(,"virtualCores":{"assigned":-3})",
       list + list + "virtualCores.assigned in body should be greater than or equal to 1"},
      {"virtualCores assigned 1", R"(,"virtualCores":{"assigned":1})", ""},
      {"empty SAP profile", R"(,"sapProfile":{})",
       list + list + "sapProfile.href in body is required\nsapProfile.profileID in body is required"},
      {"console language without code", R"(,"consoleLanguage":{"language":"de"})",
       list + list + "consoleLanguage.code in body is required"},
      {"records without checks",
       R"(,"health":{},"fault":{},"softwareLicenses":{},"addresses":[{}],"srcs":[[{}]])", ""},
      {"null sub-records", R"(,"virtualCores":null,"sapProfile":null,"addresses":null)", ""},
      {"several failures in order", R"(,"serverName":null,"virtualCores":{"assigned":0},"diskSize":null)",
       list + "diskSize in body is required\nserverName in body is required\n" + list +
           "virtualCores.assigned in body should be greater than or equal to 1"},
  };
  // Case labels are streamed so a mismatch names its case.
  for (const Case& c : cases) EXPECT_EQ(Failures(With(c.more)), c.want) << c.what;
}

// An empty creationDate is read as the Unix epoch, while a null updatedDate stays at the zero
// time. storageType is written when present; newMember is an unknown key and is dropped.
TEST(VVMInstanceReference, WrittenFormOfEachMemberKind) {
  // Lists absent: null; dates not given: the zero time; plain values at zero and optional ones
  // absent: left out.
  EXPECT_EQ(
      Written(With("")),
      R"({"addresses":null,"creationDate":"0001-01-01T00:00:00.000Z","diskSize":10,"href":"/v","imageID":"i",)"
      R"("memory":2,"networks":null,"osType":"aix","procType":"shared","processors":0.5,"vvmInstanceID":"v1",)"
      R"("serverName":"s","srcs":null,"status":"ACTIVE","updatedDate":"0001-01-01T00:00:00.000Z"})");

  // Present optional values are written even when empty or false; plain zeros are not; unknown
  // keys are dropped.
  EXPECT_EQ(
      Written(With(R"(,"hostID":0,"maxmem":0,"pinPolicy":"","placementGroup":"","storagePoolAffinity":false,)"
                   R"("taskState":"","networks":[],"srcs":[[{"src":"B2","timestamp":"t"},null],null],)"
                   R"("newMember":{"x":1},"creationDate":"","updatedDate":null,"storageType":"tier3")")),
      R"({"addresses":null,"creationDate":"1970-01-01T00:00:00.000Z","diskSize":10,"href":"/v","imageID":"i",)"
      R"("memory":2,"networks":[],"osType":"aix","placementGroup":"","procType":"shared","processors":0.5,)"
      R"("vvmInstanceID":"v1","serverName":"s","srcs":[[{"src":"B2","timestamp":"t"},null],null],)"
      R"("status":"ACTIVE","storagePoolAffinity":false,"storageType":"tier3","taskState":"",)"
      R"("updatedDate":"0001-01-01T00:00:00.000Z"})");
}

// Each input has a wrong shape: a fractional hostID, a quoted diskSize, an unparseable date, srcs
// as a flat list instead of a list of lists, and a bad date inside fault.
TEST(VVMInstanceReference, ReadingRejectsWrongShapes) {
  for (const char* bad : {R"({"hostID":1.5})", R"({"diskSize":"10"})", R"({"creationDate":"yesterday"})",
                          R"({"srcs":[{"src":"A"}]})", R"({"fault":{"created":"12:00"}})"}) {
    // Starting from a filled record shows that a failed read leaves the earlier values in place.
    models::VVMInstanceReference ref = With(R"(,"serverName":"kept")");
    EXPECT_FALSE(ref.UnmarshalBinary(bad)) << bad;
    EXPECT_EQ(ref.ServerName, "kept") << bad;  // left unchanged
  }
}

// Each switch keeps three states: false is written, true and its count are kept, and null is left
// out.
TEST(VVMInstanceReference, SoftwareLicenceSwitchesKeepThreeStates) {
  EXPECT_EQ(Written(Read<models::SoftwareLicenses>(R"({"tarsiKVA":false})")), R"({"tarsiKVA":false})");
  EXPECT_EQ(Written(Read<models::SoftwareLicenses>(R"({"tarsiDWS":true,"tarsiDWSUsers":3,"tarsiHXV":null})")),
            R"({"tarsiDWS":true,"tarsiDWSUsers":3})");
}

}  // namespace
}  // namespace clouds_api_test
