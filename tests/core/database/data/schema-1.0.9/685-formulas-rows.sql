-- The formula book and the quality system that come with the program.
-- Book 1 computes the energy of the demonstration raw materials from their
-- proximate analysis (crude protein, fat, fibre, ash and nitrogen-free
-- extract). Its equations are this program's own approximations. The
-- demonstration groups of minerals, oils, amino acids and additives carry
-- an empty script, so their energy stays as entered. Quality system 6 holds
-- amino-acid digestibility (percent) for poultry and the regression
-- coefficients K1 (amino acid per unit of crude protein) of the groups.
update or insert into LIB_QM_BOOKS (BOOK_ID, NAME, COMMENT) values (1, 'Энергия по химическому составу', 'Обменная энергия для птицы и свиней, чистая энергия лактации для объёмистых кормов по сырому протеину, жиру, клетчатке, золе и БЭВ') matching (BOOK_ID);
update or insert into LIB_QM_GLOB_SCRIPT (BOOK_ID, RAW_ID, GS_NAME) values (1, -2100000001, 'Энергия для свиней') matching (BOOK_ID, RAW_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (1, 1, 2000, null, '// Безазотистые экстрактивные вещества, %' || ascii_char(10) || 'tmp1 := __18 - __7 - __9 - __10 - __15' || ascii_char(59) || ascii_char(10) || 'if tmp1 < 0 then tmp1 := 0' || ascii_char(59) || ascii_char(10) || '// Обменная энергия для птицы, ккал/100 г' || ascii_char(10) || '__123 := 3.5 * __7 + 8.2 * __9 + 3.75 * tmp1' || ascii_char(59) || ascii_char(10) || '// Энергия для свиней' || ascii_char(10) || 'CallLS(''______m2100000001'')' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (2, 1, null, -2100000001, '// Безазотистые экстрактивные вещества, %' || ascii_char(10) || 'tmp1 := __18 - __7 - __9 - __10 - __15' || ascii_char(59) || ascii_char(10) || 'if tmp1 < 0 then tmp1 := 0' || ascii_char(59) || ascii_char(10) || '// Обменная энергия для свиней: ккал/100 г в МДж/кг' || ascii_char(10) || '__4 := KCal2MJ((3.6 * __7 + 8.0 * __9 + 3.75 * tmp1 - 1.5 * __10) / 100)' || ascii_char(59) || ascii_char(10) || '// Чистая энергия для свиней, МДж/кг' || ascii_char(10) || '__307 := 0.79 * __4 - 0.05 * __10' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (3, 1, 2003, null, 'Inherit' || ascii_char(59) || ascii_char(10) || '// Клетчатка белковых кормов снижает обменную энергию для птицы' || ascii_char(10) || '__123 := __123 - 2 * __10' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (4, 1, 2009, null, '// Чистая энергия лактации, МДж/кг, по клетчатке в сухом веществе' || ascii_char(10) || 'if __18 > 0 then' || ascii_char(10) || 'begin' || ascii_char(10) || '  tmp2 := __10 / __18 * 100' || ascii_char(59) || ascii_char(10) || '  __102 := __18 / 100 * (7.9 - 0.08 * tmp2)' || ascii_char(59) || ascii_char(10) || 'end' || ascii_char(59)) matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (5, 1, 2005, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (6, 1, 2006, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (7, 1, 2007, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);
update or insert into LIB_QM_FORMULS (FORMULA_ID, BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) values (8, 1, 2008, null, '// Энергия кормов этой группы задаётся вручную') matching (FORMULA_ID);

update or insert into QLT_SYSTEMS (QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) values (6, 'Усвояемость аминокислот для птицы', 0, 'Коэффициенты усвояемости и регрессии аминокислот по группам демонстрационного сырья') matching (QLT_SYS_ID);
update or insert into QLT_SYS_DIGEST_QLT (QLT_SYS_ID, QLT_ID) values (6, 20) matching (QLT_SYS_ID, QLT_ID);
update or insert into QLT_SYS_DIGEST_QLT (QLT_SYS_ID, QLT_ID) values (6, 22) matching (QLT_SYS_ID, QLT_ID);
update or insert into QLT_SYS_DIGEST_QLT (QLT_SYS_ID, QLT_ID) values (6, 31) matching (QLT_SYS_ID, QLT_ID);
update or insert into QLT_SYS_BEASTS (QLT_SYS_ID, BST_ID) values (6, 2) matching (QLT_SYS_ID, BST_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (1, 6, 20, 2, null, 2000, 85) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (2, 6, 22, 2, null, 2000, 89) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (3, 6, 31, 2, null, 2000, 82) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (4, 6, 20, 2, null, 2001, 80) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (5, 6, 22, 2, null, 2001, 88) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (6, 6, 31, 2, null, 2001, 78) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (7, 6, 20, 2, null, 2003, 88) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (8, 6, 22, 2, null, 2003, 90) matching (QLT_DG_COEFF_ID);
update or insert into QLT_DIGEST_COEFFS (QLT_DG_COEFF_ID, QLT_SYS_ID, QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF) values (9, 6, 31, 2, null, 2003, 85) matching (QLT_DG_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (1, 6, 20, null, 2001, 0.03, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (2, 6, 22, null, 2001, 0.021, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (3, 6, 31, null, 2001, 0.036, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (4, 6, 20, null, 2003, 0.062, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (5, 6, 22, null, 2003, 0.014, 0) matching (RGRS_COEFF_ID);
update or insert into REGRESSION_COEFFS (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) values (6, 6, 31, null, 2003, 0.039, 0) matching (RGRS_COEFF_ID);

-- Generators stand at the largest shipped key.
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(LIB_QM_BOOKS_GEN, 0) < 1) then v = gen_id(LIB_QM_BOOKS_GEN, 1 - gen_id(LIB_QM_BOOKS_GEN, 0));
  if (gen_id(LIB_QM_FORMULS_GEN, 0) < 8) then v = gen_id(LIB_QM_FORMULS_GEN, 8 - gen_id(LIB_QM_FORMULS_GEN, 0));
  if (gen_id(QLT_SYSTEMS_GEN, 0) < 6) then v = gen_id(QLT_SYSTEMS_GEN, 6 - gen_id(QLT_SYSTEMS_GEN, 0));
  if (gen_id(QLT_DIGEST_COEFFS_GEN, 0) < 9) then v = gen_id(QLT_DIGEST_COEFFS_GEN, 9 - gen_id(QLT_DIGEST_COEFFS_GEN, 0));
  if (gen_id(REGRESSION_COEFFS_GEN, 0) < 6) then v = gen_id(REGRESSION_COEFFS_GEN, 6 - gen_id(REGRESSION_COEFFS_GEN, 0));
end^
set term ; ^
