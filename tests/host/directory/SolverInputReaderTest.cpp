#include <gtest/gtest.h>

#include "host/directory/SolverInputReader.h"

namespace host {
namespace {

SolverInput Read(Solver expected, std::string_view text, std::string_view fileName = "job") {
    return ReadSolverInput(expected, fileName, {std::string(text), {}});
}

using Names = std::vector<std::string>;

TEST(SolverInputAbaqus, IsADeckWithAStep) {
    const SolverInput input =
        Read(Solver::AbaqusOrCalculix, "*Node\n1, 0, 0, 0\n*step\n*static\n*End  Step\n");
    EXPECT_EQ(input.role, InputRole::Deck);
    EXPECT_EQ(input.solver, Solver::AbaqusOrCalculix);
}

TEST(SolverInputAbaqus, FindsTheStepBehindALargeMesh) {
    FileSample sample;
    sample.head = "*NODE\n";
    while (sample.head.size() < 100000) {
        sample.head += "1, 0., 0., 0.\n";
    }
    sample.tail = "ELEMENT lines cut in the middle\n*STEP\n*STATIC\n*END STEP\n";
    EXPECT_EQ(ReadSolverInput(Solver::AbaqusOrCalculix, "job.inp", sample).role, InputRole::Deck);
}

TEST(SolverInputAbaqus, IsAMeshWithNodesAndElementsOnly) {
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix,
                   "*HEADING\nx\n*NODE, NSET=N\n1,0,0,0\n*ELEMENT, TYPE=C3D8\n*NSET, NSET=A\n1\n")
                  .role,
              InputRole::Mesh);
}

TEST(SolverInputAbaqus, IsAnIncludeWithPropertiesButNoStep) {
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix, "** steel\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000, 0.3\n").role,
              InputRole::Include);
}

TEST(SolverInputAbaqus, IsUnclearWithoutKeywords) {
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix, "** nothing here\n1, 2, 3\n").role, InputRole::Unclear);
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix, "").role, InputRole::Unclear);
}

TEST(SolverInputAbaqus, NamesWhatItIncludes) {
    const SolverInput input = Read(Solver::AbaqusOrCalculix,
                                   "*INCLUDE, INPUT=mesh/all.msh\n*include,input = \"set a.nam\"\n"
                                   "** *INCLUDE, INPUT=no.inp\n*Include, Input=sub\\b.inp\n*STEP\n");
    EXPECT_EQ(input.includes, (Names{"mesh/all.msh", "set a.nam", "sub/b.inp"}));
}

TEST(SolverInputAbaqus, TellsTheTwoSolversApartByTheirOwnKeywords) {
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix, "*STEP\n*NODE FILE\nU\n*END STEP\n").solver, Solver::Calculix);
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix, "*ASSEMBLY, NAME=A\n*STEP\n*END STEP\n").solver, Solver::Abaqus);
    EXPECT_EQ(
        Read(Solver::AbaqusOrCalculix, "*STEP\n*OUTPUT, FIELD\n*NODE OUTPUT\nU\n*NODE FILE\nU\n").solver,
        Solver::Abaqus);
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix, "*STEP\n*OUTPUT, FREQUENCY=1\n").solver,
              Solver::AbaqusOrCalculix);
}

TEST(SolverInputAnsys, IsRecognisedInFilesOfOtherNames) {
    const std::string_view text = "/PREP7\nET,1,SOLID185\nNBLOCK,6\n/SOLU\nANTYPE,STATIC\nSOLVE\nFINISH\n";
    EXPECT_EQ(Read(Solver::AbaqusOrCalculix, text).solver, Solver::Ansys);
    EXPECT_EQ(Read(Solver::None, text).role, InputRole::Deck);
    EXPECT_EQ(Read(Solver::None, "/PREP7\nNBLOCK,6\nEBLOCK,19\n").role, InputRole::Mesh);
    EXPECT_EQ(Read(Solver::None, "/PREP7\nMP,EX,1,210000\n").role, InputRole::Include);
}

TEST(SolverInputAnsys, NamesWhatItReads) {
    EXPECT_EQ(Read(Solver::Ansys, "/PREP7\n/INPUT,mesh,dat\n/inp,loads.mac\nSOLVE\n").includes,
              (Names{"mesh.dat", "loads.mac"}));
}

TEST(SolverInputLsDyna, IsADeckWithATermination) {
    const SolverInput input =
        Read(Solver::LsDyna, "$ crash\n*KEYWORD\n*CONTROL_TERMINATION\n 0.02\n*NODE\n*END\n");
    EXPECT_EQ(input.role, InputRole::Deck);
    EXPECT_EQ(input.solver, Solver::LsDyna);
}

TEST(SolverInputLsDyna, TellsMeshesAndIncludesFromDecks) {
    EXPECT_EQ(
        Read(Solver::LsDyna, "*KEYWORD\n*NODE\n 1\n*ELEMENT_SHELL\n 1\n*SET_NODE_LIST\n 1\n*END\n").role,
        InputRole::Mesh);
    EXPECT_EQ(Read(Solver::LsDyna, "*KEYWORD\n*MAT_ELASTIC\n 1\n*END\n").role, InputRole::Include);
    EXPECT_EQ(Read(Solver::LsDyna, "*KEYWORD\n*END\n").role, InputRole::Unclear);
}

TEST(SolverInputLsDyna, NamesWhatItIncludes) {
    EXPECT_EQ(Read(Solver::LsDyna,
                   "*KEYWORD\n*INCLUDE\n$ two files\nmesh.k\nmat/steel.k\n*INCLUDE_TRANSFORM\nbox.k\n 0 0 0\n"
                   "*INCLUDE\na_very_long_ +\nname.k\n*END\n")
                  .includes,
              (Names{"mesh.k", "mat/steel.k", "box.k", "a_very_long_name.k"}));
}

TEST(SolverInputLsDyna, IsRecognisedInFilesOfOtherNames) {
    EXPECT_EQ(Read(Solver::None, "*KEYWORD\n*CONTROL_TERMINATION\n 1\n").solver, Solver::LsDyna);
    EXPECT_EQ(Read(Solver::None, "-----BEGIN PRIVATE KEY-----\nMIIE\n").role, InputRole::Unclear);
}

TEST(SolverInputNastran, IsADeckWithControlSections) {
    EXPECT_EQ(Read(Solver::Nastran, "SOL 101\nCEND\nBEGIN BULK\nGRID,1,,0.,0.,0.\nENDDATA\n").role,
              InputRole::Deck);
    EXPECT_EQ(Read(Solver::Nastran, "sol 103\ncend\n").role, InputRole::Deck);
    EXPECT_EQ(Read(Solver::OptiStruct, "SUBCASE 1\nBEGIN BULK\n").solver, Solver::OptiStruct);
}

TEST(SolverInputNastran, TellsMeshesAndIncludesFromDecks) {
    EXPECT_EQ(
        Read(Solver::Nastran, "$ mesh\nGRID           1               0.      0.      0.\nCTRIA3,1,1,1,2,3\n")
            .role,
        InputRole::Mesh);
    EXPECT_EQ(Read(Solver::Nastran, "GRID*,1\nGRID,2,,0.,0.,0.\nPSHELL,1,1,2.\n").role, InputRole::Include);
    EXPECT_EQ(Read(Solver::Nastran, "MAT1,1,7.+4,,.33\n").role, InputRole::Include);
    EXPECT_EQ(Read(Solver::Nastran, "CTRIA3,1,1,1,2,3\n").role, InputRole::Include);
    EXPECT_EQ(Read(Solver::Nastran, "STARTFONT 2.1\n").role, InputRole::Unclear);
}

TEST(SolverInputNastran, NamesWhatItIncludesAcrossLines) {
    EXPECT_EQ(Read(Solver::Nastran,
                   "SOL 101\nCEND\nBEGIN BULK\nINCLUDE 'model/mesh.bdf'\ninclude \"a/\nb.bdf\"\n"
                   "INCLUDE plain.dat\nENDDATA\n")
                  .includes,
              (Names{"model/mesh.bdf", "a/b.bdf", "plain.dat"}));
}

TEST(SolverInputNastran, IsRecognisedInDataFilesByItsCards) {
    EXPECT_EQ(Read(Solver::None, "$ comment\nSOL 101\nCEND\n").role, InputRole::Deck);
    EXPECT_EQ(Read(Solver::None, "GRID,1,,0.,0.,0.\n").role, InputRole::Mesh);
    EXPECT_EQ(Read(Solver::None, "Time Force\n0 0\n1 250\n").role, InputRole::Unclear);
    EXPECT_EQ(Read(Solver::None, "begin 3\n").role, InputRole::Unclear);
}

TEST(SolverInputRadioss, TellsStarterAndEngineByNameAndText) {
    EXPECT_EQ(Read(Solver::None, "#RADIOSS STARTER\n/BEGIN\n", "crash_0000.rad").role, InputRole::Deck);
    EXPECT_EQ(Read(Solver::None, "/RUN/crash/1/\n0.05\n", "crash_0001.rad").role, InputRole::Continuation);
    EXPECT_EQ(Read(Solver::None, "#RADIOSS STARTER\n/BEGIN\n", "crash.rad").role, InputRole::Deck);
    EXPECT_EQ(Read(Solver::None, "/NODE\n1 0 0 0\n", "nodes.rad").role, InputRole::Include);
    EXPECT_EQ(Read(Solver::None, "#RADIOSS STARTER\n#include mesh.inc\n", "a_0000.rad").includes,
              (Names{"mesh.inc"}));
}

TEST(SolverInputRadioss, IsNotSeenInLoadsOfOtherPrograms) {
    EXPECT_EQ(Read(Solver::None, "1, R1CR, 293.\n", "hot.rad").role, InputRole::Unclear);
}

TEST(SolverInputPamCrash, IsADeckWithAnInputVersion) {
    const SolverInput input =
        Read(Solver::None, "INPUTVERSION 2019\nANALYSIS EXPLICIT\nSOLVER CRASH\nINCLU / mesh.inc\n");
    EXPECT_EQ(input.role, InputRole::Deck);
    EXPECT_EQ(input.solver, Solver::PamCrash);
    EXPECT_EQ(input.includes, (Names{"mesh.inc"}));
    EXPECT_EQ(Read(Solver::None, "NODE  /        1            0.0\n").role, InputRole::Include);
    EXPECT_EQ(Read(Solver::None, "prefix=/usr\nName: zlib\nLibs: -lz\n").role, InputRole::Unclear);
}

TEST(SolverInputPermas, StartsFromTheControlFile) {
    const SolverInput control = Read(Solver::Permas, "NEW\nREAD PERMAS FILE = model.dat\nSTOP\n");
    EXPECT_EQ(control.role, InputRole::Deck);
    EXPECT_EQ(control.includes, (Names{"model.dat"}));
    EXPECT_EQ(Read(Solver::None, "$ENTER COMPONENT NAME = KOMP\n").solver, Solver::Permas);
}

TEST(IsPrintedResult, KnowsThePrintedResultsOfAbaqusAndCalculix) {
    EXPECT_TRUE(IsPrintedResult(
        {"\n displacements (vx,vy,vz) for set NALL and time  0.1000000E+01\n\n 1 0 0 0\n", ""}));
    EXPECT_TRUE(IsPrintedResult({"     E I G E N V A L U E   O U T P U T\n", ""}));
    EXPECT_FALSE(IsPrintedResult({"0.0 1.0\n1.0 2.0\n", ""}));
}

}  // namespace
}  // namespace host
