# Writes the definition of GrowthTableText (growth_tables.h) with the WHO tables' CSV texts, so
# that the program carries them and no installed file can be missing or changed.
# cmake -DDATA=data/who-growth -DOUT=growth_tables.cpp -P growth_tables.cmake
set(code "// Written by growth_tables.cmake from ${DATA}: do not edit.\n")
string(APPEND code "#include \"diet/growth_tables.h\"\n\nnamespace dietorix {\n\nnamespace {\n")
set(names WeightBoysDays WeightGirlsDays WeightBoysMonths WeightGirlsMonths
          HeightBoysDays HeightGirlsDays HeightBoysMonths HeightGirlsMonths)
set(index 0)
foreach(table wfa_boys_0_5_days wfa_girls_0_5_days wfa_boys_5_19_months wfa_girls_5_19_months
              lhfa_boys_0_5_days lhfa_girls_0_5_days hfa_boys_5_19_months hfa_girls_5_19_months)
  list(GET names ${index} name)
  math(EXPR index "${index} + 1")
  file(READ ${DATA}/${table}.csv text)
  string(APPEND code "// ${table}.csv\nconstexpr char k${name}[] = R\"csv(${text})csv\";\n")
endforeach()
string(APPEND code [[
}  // namespace

GrowthTableTexts GrowthTableText(bool weight, bool girl) {
  if (weight)
    return girl ? GrowthTableTexts{kWeightGirlsDays, kWeightGirlsMonths}
                : GrowthTableTexts{kWeightBoysDays, kWeightBoysMonths};
  return girl ? GrowthTableTexts{kHeightGirlsDays, kHeightGirlsMonths}
              : GrowthTableTexts{kHeightBoysDays, kHeightBoysMonths};
}

}  // namespace dietorix
]])
file(WRITE ${OUT}.new "${code}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
