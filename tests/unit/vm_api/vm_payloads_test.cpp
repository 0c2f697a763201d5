// The checks, JSON forms and generic prints of the VM-instance payloads.

#include <string>
#include <vector>

#include "models/console_languages.h"
#include "models/console_token.h"
#include "models/operations.h"
#include "models/pin_policy.h"
#include "models/snapshot_create.h"
#include "models/snapshot_create_response.h"
#include "models/snapshot_restore.h"
#include "models/storage_affinity.h"
#include "models/v_vm_instance.h"
#include "models/v_vm_instance_action.h"
#include "models/v_vm_instance_capture.h"
#include "models/v_vm_instance_clone.h"
#include "models/v_vm_instance_console.h"
#include "models/v_vm_instance_create.h"
#include "models/v_vm_instance_list.h"
#include "models/v_vm_instance_multi_create.h"
#include "models/v_vm_instance_networks.h"
#include "models/v_vm_instance_operation.h"
#include "models/v_vm_instance_update.h"
#include "models/v_vm_instance_update_response.h"
#include "models/v_vm_instances.h"
#include "platform/values/sprintf.h"
#include "vm_fixture.h"

namespace vm_api_test {
namespace {

// A VM instance (or reference) that passes every check, with extra members in front.
std::string Instance(const std::string& extra = "") {
  // The extra text is spliced in straight after the opening brace, so it must end with a comma, as
  // in Instance(R"("procType":"",)"). Without extra, the record has every required member and
  // empty lists.
  return "{" + extra +
         R"("diskSize":1,"imageID":"i","memory":2,"networkIDs":[],"osType":"linux","processors":1,)"
         R"("vvmInstanceID":"v","serverName":"s","status":"ACTIVE","storageType":"t","volumeIDs":[]})";
}
// A reference requires href and procType but not networkIDs, storageType or volumeIDs, so its
// complete form differs from Instance.
std::string Reference(const std::string& extra = "") {
  return "{" + extra +
         R"("diskSize":1,"href":"/v","imageID":"i","memory":2,"osType":"linux","procType":"shared",)"
         R"("processors":1,"vvmInstanceID":"v","serverName":"s","status":"ACTIVE"})";
}

// This reference lacks only procType. Tests drop its leading brace with substr(1) and prepend a
// procType member, which gives the missing, null and empty cases.
const std::string kReferenceNoProcType =
    R"({"diskSize":1,"href":"/v","imageID":"i","memory":2,"osType":"l","processors":1,"vvmInstanceID":"v",)"
    R"("serverName":"s","status":"ACTIVE"})";

// This reference lacks only serverName. Its empty procType passes, so serverName is its sole
// failure.
const std::string kReferenceNoName =
    R"({"diskSize":1,"href":"/v","imageID":"i","memory":2,"osType":"l","procType":"","processors":1,)"
    R"("vvmInstanceID":"v","status":"A"})";

// Builds an expected failure text: kList, then one "… in body is required" line per key, with the
// final newline removed. For example, Required({"a","b"}) gives kList + "a in body is required\nb
// in body is required". Every call passes at least one key.
std::string Required(std::initializer_list<const char*> keys) {
  std::string out = kList;
  for (const char* k : keys) out += std::string(k) + " in body is required\n";
  out.pop_back();
  return out;
}

// What Validate of the instance records reports; their written forms are long and covered by the
// operation tests.
TEST(VMInstancePayloads, InstanceChecks) {
  // got is worked out while the table is built, and each case is only compared in the loop.
  struct Case {
    const char* what;
    std::string got, want;
  };
  // The instance's list of allowed values ends with a space before the bracket, unlike the other
  // records' lists, and the text must match exactly.
  const std::string procTypes = "procType in body should be one of [dedicated shared capped ]";
  // An empty procType passes, but a value in another case fails, so the allowed values are
  // case-sensitive. Each nested record adds one more kList level. Nested names are joined with
  // dots, which makes spp inside the instance spp.spp.ID. Nested failures keep member order,
  // interleaved with the outer required members. For lists, only the first failing entry is
  // reported, null entries are skipped but keep their index, and VVMInstanceList names entries by
  // bare index with no extra level.
  const std::vector<Case> cases = {
      {"empty instance", Failures(Read<models::VVMInstance>("{}")),
       Required({"diskSize", "imageID", "memory", "networkIDs", "osType", "processors", "vvmInstanceID",
                 "serverName", "status", "storageType", "volumeIDs"})},
      {"empty reference", Failures(Read<models::VVMInstanceReference>("{}")),
       Required({"diskSize", "href", "imageID", "memory", "osType", "procType", "processors", "vvmInstanceID",
                 "serverName", "status"})},
      {"complete instance, empty lists", Failures(Read<models::VVMInstance>(Instance())), ""},
      {"procType empty", Failures(Read<models::VVMInstance>(Instance(R"("procType":"",)"))), ""},
      {"procType in another case",
       Failures(Read<models::VVMInstance>(Instance(R"("procType":"Dedicated",)"))), kList + procTypes},
      {"reference procType missing", Failures(Read<models::VVMInstanceReference>(kReferenceNoProcType)),
       Required({"procType"})},
      {"reference procType null",
       Failures(Read<models::VVMInstanceReference>(R"({"procType":null,)" + kReferenceNoProcType.substr(1))),
       Required({"procType"})},
      {"reference procType empty",
       Failures(Read<models::VVMInstanceReference>(R"({"procType":"",)" + kReferenceNoProcType.substr(1))),
       ""},
      {"networkIDs missing",
       Failures(Read<models::VVMInstance>(
           R"({"diskSize":1,"imageID":"i","memory":2,"osType":"l","processors":1,"vvmInstanceID":"v","serverName":"s",)"
           R"("status":"ACTIVE","storageType":"t","volumeIDs":[]})")),
       Required({"networkIDs"})},
      {"virtualCores.assigned 0",
       Failures(Read<models::VVMInstance>(Instance(R"("virtualCores":{"assigned":0},)"))),
       kList + kList + "virtualCores.assigned in body should be greater than or equal to 1"},
      {"virtualCores.assigned missing",
       Failures(Read<models::VVMInstance>(Instance(R"("virtualCores":{"max":4},)"))),
       kList + Required({"virtualCores.assigned"})},
      {"virtualCores.assigned 1",
       Failures(Read<models::VVMInstance>(Instance(R"("virtualCores":{"assigned":1},)"))), ""},
      {"empty spp", Failures(Read<models::VVMInstance>(Instance(R"("spp":{},)"))),
       kList + Required({"spp.spp.ID", "spp.spp.name"})},
      {"spp on its own", Failures(models::VVMInstanceSpp{}), Required({"spp.ID", "spp.name"})},
      {"nested failures in member order",
       Failures(Read<models::VVMInstance>(
           R"({"consoleLanguage":{},"sapProfile":{"href":"h"},"fault":{"created":"2024-01-01T00:00:00Z"}})")),
       kList + Required({"consoleLanguage.code"}) + "\n" +
           Required({"diskSize", "imageID", "memory", "networkIDs", "osType", "processors", "vvmInstanceID"})
               .substr(kList.size()) +
           "\n" + Required({"sapProfile.profileID"}) + "\n" +
           Required({"serverName", "status", "storageType", "volumeIDs"}).substr(kList.size())},
      {"instances: entries 1 and 2 lack a name, only the first is reported",
       Failures(Read<models::VVMInstances>(R"({"vvmInstances":[)" + Reference() + "," + kReferenceNoName +
                                           "," + kReferenceNoName + "]}")),
       kList + Required({"vvmInstances.1.serverName"})},
      {"instances: null entries skipped",
       Failures(Read<models::VVMInstances>(R"({"vvmInstances":[null,)" + kReferenceNoName + "]}")),
       kList + Required({"vvmInstances.1.serverName"})},
      {"instances: empty list", Failures(Read<models::VVMInstances>(R"({"vvmInstances":[]})")), ""},
      {"instances: no list", Failures(Read<models::VVMInstances>("{}")), Required({"vvmInstances"})},
      {"instance list: index, unwrapped",
       Failures(Read<models::VVMInstanceList>(
           R"([null,{"diskSize":1,"memory":2,"networkIDs":[],"osType":"l","processors":1,"vvmInstanceID":"v",)"
           R"("serverName":"s","status":"A","storageType":"t","volumeIDs":[]},{}])")),
       Required({"1.imageID"})},
      {"instance list: empty", Failures(models::VVMInstanceList{}), ""},
  };
  // SCOPED_TRACE names the case, so a failed comparison shows which entry it came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.want);
  }
  // The list's failures must sit in the result directly, not as a composite holding one composite
  // for the entry.
  models::VVMInstanceList list = Read<models::VVMInstanceList>("[null,{}]");
  auto v = list.Validate();
  ASSERT_FALSE(v);
  EXPECT_FALSE(v.error().IsComposite() && v.error().Members().size() == 1 &&
               v.error().Members()[0].IsComposite())
      << "the entry's failures are not wrapped again";
}

// Reading and writing the instance: what stays absent, what is always written, dates.
TEST(VMInstancePayloads, InstanceReadingAndWriting) {
  // Each case gives a record, its expected failures and its written form. An empty record writes
  // required members as null and both dates as the zero time. An empty creationDate reads as 1970
  // and a null updatedDate as the zero time. A zero hostID and an empty pinPolicy are left out,
  // but a false migratable is written. For licences, only the false switch is kept, while the zero
  // count and the unknown member are dropped.
  RunPayloads({
      {"nothing set", Of(models::VVMInstance{}),
       Required({"diskSize", "imageID", "memory", "networkIDs", "osType", "processors", "vvmInstanceID",
                 "serverName", "status", "storageType", "volumeIDs"}),
       R"({"addresses":null,"creationDate":"0001-01-01T00:00:00.000Z","diskSize":null,"imageID":null,"memory":null,)"
       R"("networkIDs":null,"networks":null,"osType":null,"processors":null,"vvmInstanceID":null,"serverName":null,)"
       R"("srcs":null,"status":null,"storageType":null,"updatedDate":"0001-01-01T00:00:00.000Z","volumeIDs":null})"},
      {"creationDate empty text is 1970, null the zero time, zero values left out",
       Of(Read<models::VVMInstance>(Instance(
           R"("creationDate":"","updatedDate":null,"hostID":0,"migratable":false,"pinPolicy":"","srcs":[[null]],)"))),
       "",
       R"({"addresses":null,"creationDate":"1970-01-01T00:00:00.000Z","diskSize":1,"imageID":"i","memory":2,)"
       R"("migratable":false,"networkIDs":[],"networks":null,"osType":"linux","processors":1,"vvmInstanceID":"v",)"
       R"("serverName":"s","srcs":[[null]],"status":"ACTIVE","storageType":"t",)"
       R"("updatedDate":"0001-01-01T00:00:00.000Z","volumeIDs":[]})"},
      {"licences: only the one switch set",
       Of(Read<models::SoftwareLicenses>(R"({"tarsiKVA":false,"tarsiDWSUsers":0,"other":1})")), "",
       R"({"tarsiKVA":false})"},
  });
  // Numbers that do not fit their member fail the reading and leave the record as it was.
  struct Bad {
    const char* what;
    std::string json;
  };
  // Each bad input has a value of the wrong kind or a date in no known layout. Reading it must
  // fail.
  for (const Bad& b :
       {Bad{"fraction in hostID", R"({"hostID":1.5})"}, Bad{"text in memory", R"({"memory":"2"})"},
        Bad{"object for networkIDs", R"({"networkIDs":{}})"},
        Bad{"date in no layout", R"({"creationDate":"yesterday"})"}}) {
    SCOPED_TRACE(b.what);
    // ServerName is set beforehand, so the test can show that a failed read leaves the record
    // untouched.
    models::VVMInstance m;
    m.ServerName = "kept";
    EXPECT_FALSE(m.UnmarshalBinary(b.json));
    EXPECT_EQ(m.ServerName, "kept");
  }
  // A port given as text fails the read, and Port stays unset.
  models::ConsoleToken token;
  EXPECT_FALSE(token.UnmarshalBinary(R"({"port":"5900"})"));
  EXPECT_FALSE(token.Port);
}

// The request bodies of the instances: required members, enumerations, nested records and lists.
TEST(VMInstancePayloads, RequestBodies) {
  // These are the unset list members that a create record writes as null.
  const std::string noLists = R"("networkIDs":null,"networks":null,)";
  // The closing brace is left off, so cases can append more members before closing the object.
  const std::string creatable =
      R"({"imageID":"i","memory":2,"procType":"shared","processors":1,"serverName":"s")";
  // With only a name set, the four other required members are reported, and they are written as
  // null.
  models::VVMInstanceCreate onlyName;
  onlyName.ServerName = "s";
  // An empty networks list is kept as [] in the written form, while the other lists stay null.
  models::VVMInstanceCreate emptyNetworks = Read<models::VVMInstanceCreate>(creatable + R"(,"networks":[]})");
  // A zero memory, zero processors and an empty name are all left out, so the update writes {}.
  models::VVMInstanceUpdate zeros;
  zeros.Memory = 0;
  zeros.Processors = 0;
  zeros.ServerName = "";
  // A count of 0 is left out of the written form, and "none" is an allowed affinity policy.
  models::VVMInstanceMultiCreate multi;
  multi.Count = 0;
  multi.AffinityPolicy = "none";
  // A capture that names no storage members writes none of them, only the null volume list.
  models::VVMInstanceCapture capture;
  capture.CaptureDestination = "both";
  capture.CaptureName = "c";
  // Enumerations are case-sensitive throughout. In create, an empty pinPolicy or storageConnection
  // passes and is left out, but an empty replicantAffinityPolicy fails and is written. An empty
  // numbering and an empty clone procType also fail. storageConnection allows only vSCSI, so
  // "vscsi" fails. Only network entry 1 is reported, although entry 2 also lacks its ID. Storage
  // affinity rejects "none", while the multi create allows it.
  RunPayloads({
      {"create with only a name", Of(onlyName), Required({"imageID", "memory", "procType", "processors"}),
       R"({"imageID":null,"memory":null,"networkIDs":null,"networks":null,"procType":null,"processors":null,)"
       R"("serverName":"s","volumeIDs":null})"},
      {"create: empty networks list, no other lists", Of(emptyNetworks), "",
       R"({"imageID":"i","memory":2,"networkIDs":null,"networks":[],"procType":"shared","processors":1,)"
       R"("serverName":"s","volumeIDs":null})"},
      {"create: procType case, empty policy, storageConnection case",
       Of(Read<models::VVMInstanceCreate>(
           R"({"imageID":"i","memory":2,"procType":"Shared","processors":1,"serverName":"s",)"
           R"("replicantAffinityPolicy":"","replicantNamingScheme":"suffix","storageConnection":"vscsi"})")),
       kList + "procType in body should be one of [dedicated shared capped]\n" +
           "replicantAffinityPolicy in body should be one of [affinity anti-affinity none]\n" +
           "storageConnection in body should be one of [vSCSI]",
       R"({"imageID":"i","memory":2,)" + noLists +
           R"("procType":"Shared","processors":1,"replicantAffinityPolicy":"","replicantNamingScheme":"suffix",)"
           R"("serverName":"s","storageConnection":"vscsi","volumeIDs":null})"},
      {"create: policy none, empty storageConnection and pinPolicy left out",
       Of(Read<models::VVMInstanceCreate>(
           creatable + R"(,"replicantAffinityPolicy":"none","storageConnection":"","pinPolicy":""})")),
       "",
       R"({"imageID":"i","memory":2,)" + noLists +
           R"("procType":"shared","processors":1,"replicantAffinityPolicy":"none","serverName":"s","volumeIDs":null})"},
      {"create: pinPolicy case, second network entry, storage affinity none, cores",
       Of(Read<models::VVMInstanceCreate>(
           R"({"memory":2,"procType":"shared","processors":1,"serverName":"s","pinPolicy":"Soft",)"
           R"("networks":[{"networkID":"n"},{"ipAddress":"a"},{}],"storageAffinity":{"affinityPolicy":"none"},)"
           R"("virtualCores":{"assigned":0}})")),
       kList + "imageID in body is required\n" + kList + "networks.1.networkID in body is required\n" +
           "pinPolicy in body should be one of [none soft hard]\n" + kList +
           "storageAffinity.affinityPolicy in body should be one of [affinity anti-affinity]\n" + kList +
           "virtualCores.assigned in body should be greater than or equal to 1",
       R"({"imageID":null,"memory":2,"networkIDs":null,"networks":[{"networkID":"n"},{"ipAddress":"a","networkID":null},)"
       R"({"networkID":null}],"pinPolicy":"Soft","procType":"shared","processors":1,"serverName":"s",)"
       R"("storageAffinity":{"affinityPolicy":"none","antiAffinityVVMInstances":null,"antiAffinityVolumes":null},)"
       R"("virtualCores":{"assigned":0},"volumeIDs":null})"},
      {"multi create: count 0 left out, none allowed", Of(multi), "", R"({"affinityPolicy":"none"})"},
      {"multi create: present but empty numbering",
       Of(Read<models::VVMInstanceMultiCreate>(R"({"numerical":"","affinityPolicy":"Affinity"})")),
       kList + "affinityPolicy in body should be one of [affinity anti-affinity none]\n" +
           "numerical in body should be one of [prefix suffix]",
       R"({"affinityPolicy":"Affinity","numerical":""})"},
      {"clone without networks", Of(Read<models::VVMInstanceClone>(R"({"name":"c","procType":"capped"})")),
       Required({"networks"}), R"({"name":"c","networks":null,"procType":"capped","volumeIDs":null})"},
      {"clone: empty networks, present empty procType",
       Of(Read<models::VVMInstanceClone>(R"({"name":"c","networks":[],"procType":"","memory":0})")),
       kList + "procType in body should be one of [dedicated shared capped]",
       R"({"memory":0,"name":"c","networks":[],"procType":"","volumeIDs":null})"},
      {"update: zeros and empty texts are not sent", Of(zeros), "", "{}"},
      {"update: pinPolicy and procType case",
       Of(Read<models::VVMInstanceUpdate>(R"({"pinPolicy":"HARD","procType":"Capped","migratable":false})")),
       kList + "pinPolicy in body should be one of [none soft hard]\n" +
           "procType in body should be one of [dedicated shared capped]",
       R"({"migratable":false,"pinPolicy":"HARD","procType":"Capped"})"},
      {"update answer", Of(Read<models::VVMInstanceUpdateResponse>(R"({"procType":"x","statusUrl":"/s"})")),
       kList + "procType in body should be one of [dedicated shared capped]",
       R"({"procType":"x","statusUrl":"/s"})"},
      {"capture: no volume list, empty storage members", Of(capture), "",
       R"({"captureDestination":"both","captureName":"c","captureVolumeIDs":null})"},
      {"capture: nothing set", Of(models::VVMInstanceCapture{}),
       Required({"captureDestination", "captureName"}),
       R"({"captureDestination":null,"captureName":null,"captureVolumeIDs":null})"},
      {"capture: destination case",
       Of(Read<models::VVMInstanceCapture>(R"({"captureDestination":"Both","captureName":"c"})")),
       kList + "captureDestination in body should be one of [image-catalog cloud-storage both]",
       R"({"captureDestination":"Both","captureName":"c","captureVolumeIDs":null})"},
      {"action in another case", Of(Read<models::VVMInstanceAction>(R"({"action":"Start"})")),
       kList + "action in body should be one of [start stop immediate-shutdown hard-reboot soft-reboot "
               "reset-state "
               "dump-restart]",
       R"({"action":"Start"})"},
      {"action dump-restart", Of(Read<models::VVMInstanceAction>(R"({"action":"dump-restart"})")), "",
       R"({"action":"dump-restart"})"},
      {"action missing", Of(models::VVMInstanceAction{}), Required({"action"}), R"({"action":null})"},
      {"console without URL", Of(models::VVMInstanceConsole{}), Required({"consoleURL"}),
       R"({"consoleURL":null})"},
  });
}

// The operation, console, network and snapshot payloads.
TEST(VMInstancePayloads, OperationConsoleAndSnapshotPayloads) {
  // An explicit false is written, while the absent Force below writes {}.
  models::SnapshotRestore force;
  force.Force = false;
  // The empty description is left out, and the unset volume list is written as null.
  models::SnapshotCreate snap;
  snap.Name = "s";
  snap.Description = "";
  // Empty operation settings are valid and write {}. A nested bootMode failure is named
  // operation.bootMode, one kList level deeper. A missing operation is reported as required and
  // written as null. Port 0 and an empty access path count as present. Only the first language
  // entry is reported, although the second also lacks a code.
  RunPayloads({
      {"operations: nothing set", Of(models::Operations{}), "", "{}"},
      {"operations: three wrong values",
       Of(Read<models::Operations>(R"({"bootMode":"A","operatingMode":"Normal","task":"dump"})")),
       kList + "bootMode in body should be one of [a b c d]\n" +
           "operatingMode in body should be one of [normal manual]\n" +
           "task in body should be one of [dston retrydump consoleservice iopreset remotedstoff remotedston "
           "iopdump "
           "dumprestart]",
       R"({"bootMode":"A","operatingMode":"Normal","task":"dump"})"},
      {"operation: bootMode named under operation",
       Of(Read<models::VVMInstanceOperation>(R"({"operation":{"bootMode":"A"},"operationType":"job"})")),
       kList + kList + "operation.bootMode in body should be one of [a b c d]",
       R"({"operation":{"bootMode":"A"},"operationType":"job"})"},
      {"operation: settings missing, type wrong",
       Of(Read<models::VVMInstanceOperation>(R"({"operationType":"Boot"})")),
       kList + "operation in body is required\noperationType in body should be one of [job boot]",
       R"({"operation":null,"operationType":"Boot"})"},
      {"console token: nothing set", Of(Read<models::ConsoleToken>("{}")),
       Required({"host", "internalAccessPath", "port", "vvmInstanceID"}),
       R"({"host":null,"internalAccessPath":null,"port":null,"vvmInstanceID":null})"},
      {"console token: port 0",
       Of(Read<models::ConsoleToken>(R"({"host":"h","internalAccessPath":"","port":0,"vvmInstanceID":"v"})")),
       "", R"({"host":"h","internalAccessPath":"","port":0,"vvmInstanceID":"v"})"},
      {"console languages: first failing entry",
       Of(Read<models::ConsoleLanguages>(R"({"consoleLanguages":[{"language":"x"},{}]})")),
       kList + Required({"consoleLanguages.0.code"}),
       R"({"consoleLanguages":[{"code":null,"language":"x"},{"code":null}]})"},
      {"console languages: empty list", Of(Read<models::ConsoleLanguages>(R"({"consoleLanguages":[]})")), "",
       R"({"consoleLanguages":[]})"},
      {"networks: none", Of(Read<models::VVMInstanceNetworks>("{}")), Required({"networks"}),
       R"({"networks":null})"},
      {"snapshot: no volume list, empty description", Of(snap), "", R"({"name":"s","volumeIDs":null})"},
      {"snapshot: no name", Of(models::SnapshotCreate{}), Required({"name"}),
       R"({"name":null,"volumeIDs":null})"},
      {"snapshot answer: no ID", Of(models::SnapshotCreateResponse{}), Required({"snapshotID"}),
       R"({"snapshotID":null})"},
      {"restore: force false", Of(force), "", R"({"force":false})"},
      {"restore: force absent", Of(models::SnapshotRestore{}), "", "{}"},
  });
}

// The pin policy on its own: a nameless failure that its holder names, and a held copy.
TEST(VMInstancePayloads, PinPolicy) {
  // A pin policy checked on its own has an empty name, and its text begins with a space. The
  // holding record prepends the member name, which gives "pinPolicy in body should be one of [none
  // soft hard]".
  auto v = models::PinPolicy("Soft").Validate();
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().Name(), "");
  EXPECT_EQ(v.error().Text(), " in body should be one of [none soft hard]");
  EXPECT_TRUE(models::PinPolicy("soft").Validate());
  // An empty value fails here. In the create record, an empty pinPolicy passes and is left out.
  EXPECT_FALSE(models::PinPolicy("").Validate());
  models::PinPolicy hard("hard");
  // Pointer yields a copy, so reassigning hard afterwards leaves held at "hard".
  std::optional<models::PinPolicy> held = hard.Pointer();
  hard = "none";
  ASSERT_TRUE(held);
  EXPECT_EQ(*held, "hard");
  // Values returns the allowed values in the order the failure text lists them.
  EXPECT_EQ(models::PinPolicy::Values(), (std::vector<std::string>{"none", "soft", "hard"}));
}

// User data and object-storage keys go out in the body but never into a generic print.
TEST(VMInstancePayloads, SecretsAreMaskedInGenericPrints) {
  // Both records are printed with the generic verbs %+v and %v; neither print may show the user
  // data or storage keys.
  models::VVMInstanceCreate create;
  create.ServerName = "web-1";
  create.UserData = "I2Rvc8LxDFBvqeHhNy==";
  models::VVMInstanceCapture capture;
  capture.CaptureName = "img-1";
  capture.CloudStorageAccessKey = "AKIA-access";
  capture.CloudStorageSecretKey = "s3cret-key";
  // The two records are printed and concatenated into one text, so one search covers all four
  // prints.
  const std::string printed = platform::values::Sprintf("%+v %v", create, create) +
                              platform::values::Sprintf("%+v %v", capture, capture);
  // Each secret must be absent from every print; on failure, the message shows the whole printed
  // text.
  for (const char* secret : {"I2Rvc8LxDFBvqeHhNy==", "AKIA-access", "s3cret-key"}) {
    EXPECT_EQ(printed.find(secret), std::string::npos) << secret << " in " << printed;
  }
  // The names must still appear, so the prints are not simply empty.
  EXPECT_NE(printed.find("web-1"), std::string::npos);
  EXPECT_NE(printed.find("img-1"), std::string::npos);
  // The written JSON forms must still carry the secrets, so masking applies only to the generic
  // prints.
  EXPECT_NE(Written(create).find("I2Rvc8LxDFBvqeHhNy=="), std::string::npos);
  EXPECT_NE(Written(capture).find("s3cret-key"), std::string::npos);
}

}  // namespace
}  // namespace vm_api_test
