-- The dictionaries the nutrient variation of a produced feed is computed
-- from: the laboratory methods with their precision, the spread of each
-- nutrient within a raw group, the selections of the equipment models and
-- of the raw groups a dosing-unit model may dose, and the tree of raw groups
-- with their raws that the coefficient pages show.
create generator LIB_METHODS_GEN;

-- One method a nutrient: repeatability and reproducibility K1 + K2 * X,
-- the regression KCER + UKCER * X.
create table LIB_METHODS (
  METHOD_ID ID primary key,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  NORM_DOC varchar(24),
  METHOD_NAME varchar(128),
  CONVERGENCE_K1 double precision,
  CONVERGENCE_K2 double precision,
  REPRODUCIBILITY_K1 double precision,
  REPRODUCIBILITY_K2 double precision,
  KCER double precision,
  UKCER double precision,
  constraint UQ_LIB_METHODS_QLT unique (QLT_ID)
);

-- The spread of a nutrient between deliveries of the raws of a group.
create table RAW_QLT_VARIATIONS (
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  AVG_VALUE double precision,
  VN_MIN double precision,
  VN_MAX double precision,
  AVG_QUADRATIC double precision,
  constraint PK_RAW_QLT_VARIATIONS primary key (RAW_GROUP_ID, QLT_ID),
  constraint CHK_RAW_QLT_VARIATIONS_RANGE check (VN_MIN is null or VN_MAX is null or VN_MIN <= VN_MAX),
  constraint CHK_RAW_QLT_VARIATIONS_DEV check (AVG_QUADRATIC is null or AVG_QUADRATIC >= 0)
);

-- A raw group is allowed once per dosing-unit model.
alter table LIB_TOOLS_DOZATOR_ALLOWED_RAW add constraint UQ_LIB_TOOLS_DOZ_ALLOWED_RAW unique (RAW_GROUP_ID, DOZATOR_ID);

set term ^ ;
create trigger LIB_TOOLS_DOZ_ALLOWED_RAW_BI for LIB_TOOLS_DOZATOR_ALLOWED_RAW active before insert position 0 as
begin
  if (new.ROW_ID is null) then
    new.ROW_ID = gen_id(LIB_TOOLS_DOZ_ALLOWED_RAW_GEN, 1);
end^

-- The dosing-unit models of one kind (not of its sub-kinds), by name. The
-- last six columns are kept for older layouts and stay empty.
create procedure SP_TECH_SCHEMA_SEL_DOZATOR_TYPE (DGROUP_ID integer)
returns (DOZATOR_ID integer, NAME varchar(32), DOZ_MIN double precision, DOZ_MAX double precision,
  ERROR_PRODUCTIVITY double precision, DOZATOR_TYPE_ID integer, DOSED_COMPNTS varchar(48),
  QUANTITY_FEEDERS double precision, CLASS_ACCURACY double precision, DISORDER_WEIGHT double precision,
  DISORDER_DIAL double precision, ERROR_WEIGHT double precision)
as
begin
  for select DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID from LIB_TOOLS_DOZATOR
    where DOZATOR_TYPE_ID = :DGROUP_ID order by NAME, DOZATOR_ID
    into :DOZATOR_ID, :NAME, :DOZ_MIN, :DOZ_MAX, :ERROR_PRODUCTIVITY, :DOZATOR_TYPE_ID do
    suspend;
end^

-- The mixer models of one kind, by name.
create procedure SP_TECH_SCHEMA_SEL_MIXER_TYPE (DGROUP_ID integer)
returns (MIXER_ID integer, NAME varchar(16), CAPACITY integer, UNIFORMITY_MIXING double precision, MIXER_TYPE_ID integer)
as
begin
  for select MIXER_ID, NAME, CAPACITY, UNIFORMITY_MIXING, MIXER_TYPE_ID from LIB_TOOLS_MIXER
    where MIXER_TYPE_ID = :DGROUP_ID order by NAME, MIXER_ID
    into :MIXER_ID, :NAME, :CAPACITY, :UNIFORMITY_MIXING, :MIXER_TYPE_ID do
    suspend;
end^

-- The raw groups a dosing-unit model may dose: each allowed group with all
-- its subgroups, once each, so that a raw's own group can be compared with
-- them directly.
create procedure SP_SEL_RAW_FOR_DOZATOR (DOZATOR_ID integer)
returns (RAW_GROUP_ID integer)
as
begin
  for select distinct g.RAW_GROUP_ID from LIB_TOOLS_DOZATOR_ALLOWED_RAW a, SP_SEL_RAW_GROUPS(a.RAW_GROUP_ID, 0) g
    where a.DOZATOR_ID = :DOZATOR_ID
    into :RAW_GROUP_ID do
    suspend;
end^

-- The variation rows of a group: every nutrient stored for it or given a
-- value in one of the group's own raws, with the stored figures (empty
-- where none is stored), in the nutrients' order.
create procedure SP_RAW_QLT_VARIATION_GET_VALUES (DGROUP_ID integer)
returns (QLT_NAME varchar(150), SEQUENCE_ID integer, RAW_GROUP_ID integer, QLT_ID integer, AVG_VALUE double precision,
  VN_MIN double precision, VN_MAX double precision, AVG_QUADRATIC double precision)
as
begin
  RAW_GROUP_ID = :DGROUP_ID;
  for select q.QLT_NAME, q.SEQUENCE_ID, q.QLT_ID, v.AVG_VALUE, v.VN_MIN, v.VN_MAX, v.AVG_QUADRATIC
    from V_QLT_DICT q
    left join RAW_QLT_VARIATIONS v on v.RAW_GROUP_ID = :DGROUP_ID and v.QLT_ID = q.QLT_ID
    where v.QLT_ID is not null
      or exists (select 1 from RAW_DICT_RAW r join RAW_QLT rq on rq.RAW_ID = r.RAW_ID
                 where r.RAW_GROUP_ID = :DGROUP_ID and rq.QLT_ID = q.QLT_ID and rq.QLT_VAL is not null)
    order by q.SEQUENCE_ID, q.QLT_ID
    into :QLT_NAME, :SEQUENCE_ID, :QLT_ID, :AVG_VALUE, :VN_MIN, :VN_MAX, :AVG_QUADRATIC do
    suspend;
end^

-- The raw groups from ROOT_ID down (IS_RAW 0) and, under each group, its
-- raws (IS_RAW 1, RAW_GROUP_ID the raw's id, PARENT its group).
create procedure SP_SEL_RAW_GROUPS_AND_RAW (ROOT_ID integer)
returns (RAW_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, RAW_GROUP_NAME varchar(100), IS_RAW smallint)
as
declare variable GROUP_ID integer;
begin
  for select RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME from SP_SEL_RAW_GROUPS(:ROOT_ID, 0)
    into :GROUP_ID, :PARENT, :SEQUENCE_ID, :RAW_GROUP_NAME do
  begin
    RAW_GROUP_ID = GROUP_ID;
    IS_RAW = 0;
    suspend;
    for select r.RAW_ID, r.RAW_SEQUENCE_ID, cast(coalesce(r.RAW_SHORT_NAME, d.RAW_NAME) as varchar(100))
      from V_RAW_DICT_RAW r join V_RAW_DICT d on d.RAW_ID = r.RAW_ID
      where r.RAW_GROUP_ID = :GROUP_ID
      order by r.RAW_SEQUENCE_ID, r.RAW_ID
      into :RAW_GROUP_ID, :SEQUENCE_ID, :RAW_GROUP_NAME do
    begin
      PARENT = GROUP_ID;
      IS_RAW = 1;
      suspend;
    end
  end
end^
set term ; ^

-- The methods of the nutrients the demo feeds are balanced on (GOST
-- methods, repeatability and reproducibility in the nutrient's unit).
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (1, 18, 'ГОСТ 31640-2012', 'Высушивание при 103 °C', 0.2, 0, 0.4, 0, 0.1, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (2, 17, 'ГОСТ 13496.3-92', 'Высушивание при 130 °C', 0.2, 0, 0.4, 0, 0.1, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (3, 7, 'ГОСТ 13496.4-2019', 'Кьельдаль: азот, пересчет на белок', 0.1, 0.02, 0.2, 0.03, 0.1, 0.01) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (4, 9, 'ГОСТ 13496.15-2016', 'Экстракция по Сокслету', 0.1, 0.03, 0.2, 0.06, 0.05, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (5, 15, 'ГОСТ 26226-95', 'Озоление при 550 °C', 0.1, 0.02, 0.2, 0.04, 0.05, 0.01) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (6, 303, 'ГОСТ 26176-2019', 'Поляриметрия (по Эверсу)', 0.5, 0.02, 1, 0.04, 0.3, 0.01) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (7, 304, 'ГОСТ 26176-2019', 'Восстанавливающие сахара', 0.2, 0.05, 0.4, 0.1, 0.1, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (8, 123, 'ГОСТ Р 51038-97', 'Расчет по составу (птица)', 20, 0.01, 40, 0.02, 10, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (9, 4, 'ГОСТ Р 51038-97', 'Расчет по составу (свиньи)', 20, 0.01, 40, 0.02, 10, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (10, 307, 'ГОСТ Р 51038-97', 'Расчет чистой энергии (свиньи)', 20, 0.01, 40, 0.02, 10, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (11, 102, 'ГОСТ Р 51038-97', 'Расчет чистой энергии лактации', 0.1, 0.01, 0.2, 0.02, 0.05, 0.005) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (12, 10, 'ГОСТ 31675-2012', 'Фильтрование (по Геннебергу)', 0.2, 0.03, 0.4, 0.06, 0.1, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (13, 301, 'ГОСТ 32040-2012', 'Нейтрально-детергентная клетчатка', 0.5, 0.03, 1, 0.06, 0.2, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (14, 302, 'ГОСТ 32040-2012', 'Кислотно-детергентная клетчатка', 0.5, 0.03, 1, 0.06, 0.2, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (15, 49, 'ГОСТ 26570-95', 'Комплексонометрия', 0.02, 0.04, 0.04, 0.08, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (16, 50, 'ГОСТ 26657-97', 'Фотометрия (ванадомолибдат)', 0.02, 0.03, 0.04, 0.06, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (17, 48, 'ГОСТ 26657-97', 'Расчет по общему фосфору', 0.02, 0.03, 0.04, 0.06, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (18, 55, 'ГОСТ 30503-97', 'Пламенная фотометрия', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (19, 57, 'ГОСТ 13496.1-2019', 'Аргентометрия (по Мору)', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (20, 305, 'ГОСТ 30503-97', 'Пламенная фотометрия', 0.02, 0.05, 0.04, 0.1, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (21, 88, 'ГОСТ 32042-2012', 'Фотометрия (рейнекат)', 20, 0.05, 40, 0.1, 10, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (22, 20, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.02, 0.04, 0.04, 0.08, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (23, 22, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (24, 23, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (25, 31, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (26, 24, 'ГОСТ 32201-2013', 'Щелочной гидролиз, ВЭЖХ', 0.005, 0.06, 0.01, 0.12, 0.002, 0.03) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (27, 25, 'ГОСТ 32195-2013', 'Ионообменная хроматография', 0.02, 0.04, 0.04, 0.08, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (28, 232, 'ГОСТ 32195-2013', 'Расчет по коэффициентам доступности', 0.02, 0.05, 0.04, 0.1, 0.01, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (29, 234, 'ГОСТ 32195-2013', 'Расчет по коэффициентам доступности', 0.01, 0.05, 0.02, 0.1, 0.005, 0.02) matching (QLT_ID);
update or insert into LIB_METHODS (METHOD_ID, QLT_ID, NORM_DOC, METHOD_NAME, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, REPRODUCIBILITY_K2, KCER, UKCER) values (30, 306, 'ГОСТ 32150-2013', 'Газовая хроматография', 0.05, 0.05, 0.1, 0.1, 0.02, 0.02) matching (QLT_ID);
set generator LIB_METHODS_GEN to 30;

-- The spread of every nutrient of the demo raws within their groups: the
-- mean of the group's raws, a standard deviation of 3 % of it for the
-- proximate values and energies, 8 % for minerals, amino acids and the
-- rest, and two deviations either side as the observed range.
insert into RAW_QLT_VARIATIONS (RAW_GROUP_ID, QLT_ID, AVG_VALUE, VN_MIN, VN_MAX, AVG_QUADRATIC)
  select v.RAW_GROUP_ID, v.QLT_ID, round(v.AVG_VALUE, 6),
    round(maxvalue(v.AVG_VALUE - 2 * v.AVG_VALUE * v.CV, 0), 6), round(v.AVG_VALUE + 2 * v.AVG_VALUE * v.CV, 6),
    round(v.AVG_VALUE * v.CV, 6)
  from (select r.RAW_GROUP_ID, q.QLT_ID, cast(avg(q.QLT_VAL) as double precision) AVG_VALUE,
          iif(q.QLT_ID in (18, 17, 7, 9, 15, 303, 304, 123, 4, 307, 102, 10, 301, 302), 0.03, 0.08) CV
        from RAW_DICT_RAW r join RAW_QLT q on q.RAW_ID = r.RAW_ID
        where r.RAW_GROUP_ID is not null and q.QLT_VAL > 0
          and not exists (select 1 from RAW_QLT_VARIATIONS x where x.RAW_GROUP_ID = r.RAW_GROUP_ID and x.QLT_ID = q.QLT_ID)
        group by r.RAW_GROUP_ID, q.QLT_ID) v;

-- The source of a nutrient's variation chosen for one component of a
-- recipe: 1 table data, 2 supplier data, 3 own analyses, 4 the method's
-- regression.
create table RCP_QLT_DISPERSION (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  SITUATION smallint not null,
  constraint PK_RCP_QLT_DISPERSION primary key (RCP_ID, RAW_ID, QLT_ID),
  constraint CHK_RCP_QLT_DISP_SITUATION check (SITUATION between 1 and 4)
);

set term ^ ;
-- Stores the source of a component's nutrient (a second choice replaces the first).
create procedure SP_UPD_RCP_QLT_DISPERSION (SITUATION smallint, RCP_ID integer, RAW_ID integer, QLT_ID integer)
as
begin
  update or insert into RCP_QLT_DISPERSION (RCP_ID, RAW_ID, QLT_ID, SITUATION)
    values (:RCP_ID, :RAW_ID, :QLT_ID, :SITUATION) matching (RCP_ID, RAW_ID, QLT_ID);
end^

-- The recipe's nutrients (not its ratios) with the source chosen for the
-- component, table data where none is chosen, in the nutrients' order.
create procedure SP_SEL_RCP_QLT_DISPERSION (RCP_ID integer, RAW_ID integer)
returns (QLT_ID integer, QLT_NAME varchar(150), SITUATION smallint)
as
begin
  for select q.QLT_ID, q.QLT_NAME, coalesce(d.SITUATION, 1)
    from RCPCORRQ c
    join V_QLT_DICT q on q.QLT_ID = c.QLT_ID
    left join RCP_QLT_DISPERSION d on d.RCP_ID = :RCP_ID and d.RAW_ID = :RAW_ID and d.QLT_ID = c.QLT_ID
    where c.RCP_ID = :RCP_ID and c.QLT_ID_2 is null
    order by q.SEQUENCE_ID, q.QLT_ID
    into :QLT_ID, :QLT_NAME, :SITUATION do
    suspend;
end^
set term ; ^
